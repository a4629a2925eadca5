#pragma once

#include <cstdint>
#include <string>

namespace qm {

/// The wait between two gifts of the host. It is kept in a file, so a restart does not shorten it.
class Countdown {
public:
    Countdown(std::string path, int seconds);

    /// Never more than the whole wait, even after the clock was set back.
    int secondsLeft() const;
    void restart();

private:
    std::string _strPath;
    int _nSeconds;
    std::int64_t _nEndsAt;
};

}  // namespace qm
