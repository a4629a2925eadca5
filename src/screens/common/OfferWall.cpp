/*
 * Turns coins reported by the host's offer wall into balance and analytics events.
 */
#include "screens/common/OfferWall.h"

#include <string>

#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"

namespace qm {

void pollOfferWall(std::string_view page) {
    if (!isMobilePlatform() || !host().integralwallDidLoad()) return;
    const int coins = host().getIntegralwallAddCoins();
    // A loaded wall that reports zero or fewer coins logs a failed task and credits nothing.
    if (coins <= 0) return trackAFB(std::string(page) + "_coin_task_fail");
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, coins);
    trackAFB(std::string(page) + "_coin_task_success");
    trackAFB("gift_success");
    trackAFB("gift_success_coins");
}

}  // namespace qm
