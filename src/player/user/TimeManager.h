#pragma once

#include <cstdint>

#include "base/Service.h"

namespace qm {

/// A clock anchored at the backend's time of the last login.
class TimeManager : public Service<TimeManager> {
public:
    /// Notes that the user table's login time is now.
    void update();
    /// In seconds. Before the first login it is the device's time.
    std::int64_t getRealTime() const;

private:
    std::int64_t _nLoginSeenAt = 0;
};

}  // namespace qm
