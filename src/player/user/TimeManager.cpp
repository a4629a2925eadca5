#include "player/user/TimeManager.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "engine/scene/Director.h"
#include "player/user/UserManager.h"

namespace qm {

void TimeManager::update() {
    _nLoginSeenAt = Clock::getInstance().now();
    _fLoginSeenAtRun = Director::getInstance().getRunSeconds();
}

std::int64_t TimeManager::getRealTime() const {
    return UserManager::getInstance().getUserTable().login_time / 1000 + Clock::getInstance().now() - _nLoginSeenAt;
}

std::optional<std::int64_t> TimeManager::backendMillis() const {
    const std::int64_t loginTime = UserManager::getInstance().getUserTable().login_time;
    if (loginTime <= 0) return std::nullopt;
    const double since = Director::getInstance().getRunSeconds() - _fLoginSeenAtRun;
    return loginTime + static_cast<std::int64_t>(std::llround(std::max(since, 0.0) * 1000));
}

}  // namespace qm
