#pragma once

#include <cstdint>
#include <optional>

#include "base/Service.h"

namespace qm {

/// A clock anchored at the backend's time of the last login.
class TimeManager : public Service<TimeManager> {
public:
    /// Notes that the user table's login time is now.
    void update();
    /// In seconds. Before the first login it is the device's time.
    std::int64_t getRealTime() const;
    /// In milliseconds: the user table's login time carried on by the game's own time since it was seen, which the
    /// device clock cannot move; nothing while no login reply of this run has told a login time.
    std::optional<std::int64_t> backendMillis() const;

private:
    std::int64_t _nLoginSeenAt = 0;
    /// The game's own time when it was seen.
    double _fLoginSeenAtRun = 0;
};

}  // namespace qm
