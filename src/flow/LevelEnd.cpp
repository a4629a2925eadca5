/*
 * Sends the closing reports of a level in a fixed order, host analytics first and the game server
 * after, reading the start time, balance and theme from the shared managers.
 */
#include "flow/LevelEnd.h"

#include "base/Clock.h"
#include "flow/GamingManager.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/net/GameServerClient.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"

namespace qm {

void reportLevelEnd(int levelId, const std::optional<LevelEndEvent>& event) {
    // Must run before the level's record is cleared: _fStartTime would then be 0, and the
    // difference would be the whole time since the epoch.
    const std::int64_t seconds = Clock::getInstance().now() - GamingManager::getInstance()._fStartTime;
    host().trackCoin(levelId, FinanceManager::getInstance().getValueByFinanceType(kType::kFinance::kCoin));
    host().trackSectionTime(levelId, static_cast<double>(seconds));
    if (event) host().trackEventCust(event->name, "over", event->mode, 1);
    postLogSingle(
        logRecord(kType::kProtoHead::EndSection, {levelId, seconds, SaveManager::getInstance()._nCurThemeID}));
    GameServerClient::getInstance().sendGameDate(kType::kNetAct::sycnData);
}

}  // namespace qm
