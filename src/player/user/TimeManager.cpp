/*
 * Adds the device's seconds since the last update to the login time, brought from milliseconds to
 * seconds.
 */
#include "player/user/TimeManager.h"

#include "base/Clock.h"
#include "player/user/UserManager.h"

namespace qm {

void TimeManager::update() { _nLoginSeenAt = Clock::getInstance().now(); }

std::int64_t TimeManager::getRealTime() const {
    return UserManager::getInstance().getUserTable().login_time / 1000 + Clock::getInstance().now() - _nLoginSeenAt;
}

}  // namespace qm
