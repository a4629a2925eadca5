#pragma once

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

}  // namespace qm
