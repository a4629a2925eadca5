/*
 * Keeps the end of a wait as a time in a file and works out the seconds left from it.
 */
#include "host/desktop/Countdown.h"

#include <algorithm>
#include <cstdlib>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"

namespace qm {

// A missing or empty file reads as 0, so there is no wait.
Countdown::Countdown(std::string path, int seconds)
    : _strPath(std::move(path)),
      _nSeconds(seconds),
      _nEndsAt(std::strtoll(getFile(_strPath).value_or("").c_str(), nullptr, 10)) {}

int Countdown::secondsLeft() const {
    const std::int64_t now = Clock::getInstance().now();
    // With a 60 s wait, an end 500 s ahead gives 60, and a past one 0.
    return static_cast<int>(std::clamp(_nEndsAt, now, now + _nSeconds) - now);
}

void Countdown::restart() {
    _nEndsAt = Clock::getInstance().now() + _nSeconds;
    if (!writeFile(_strPath, std::to_string(_nEndsAt))) logWarning("{} cannot be written", _strPath);
}

}  // namespace qm
