#pragma once

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "base/Service.h"

namespace qm {

/// A fault fails the running test, unless one of these is in scope to collect it.
class ExpectedFaults : public Service<ExpectedFaults> {
public:
    std::vector<std::string> lines;
};

/// Makes faults fail tests for as long as `owner` lives.
void failTestsOnFault(const Owner& owner);

/// While it lives, no file of this process may grow, so that a commit of the save fails as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_tLimit);
        const rlimit none{0, _tLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_tLimit);
        std::signal(SIGXFSZ, _funcHandler);
    }

private:
    void (*_funcHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _tLimit{};
};

}  // namespace qm
