/*
 * Takes the stage's prize when the dialog opens and marks the level's offer as used, whether or
 * not a video follows. Derived dialogs show _tPrize and pay it through payPrize().
 */
#include "screens/rewards/CashOfferDialog.h"

#include "flow/GamingManager.h"
#include "flow/RewardFlight.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"

namespace qm {

void CashOfferDialog::initData(const Args&) {
    _tPrize = GamingManager::getInstance().getStageCashReward();
    SaveManager::getInstance().setLevelOpenMoneyReward(1);
}

void CashOfferDialog::payPrize(Vec2 from, Vec2 to) const {
    const auto currency = _tPrize.isCoins ? kType::kFinance::kCoin : kType::kFinance::kMoney;
    FinanceManager::getInstance().addValueByFinanceType(currency, _tPrize.amount);
    // Comes after the credit, so that the synced data can include it.
    UserManager::getInstance().checkSynDataToServer();
    showManyResAct(currency, from, to);
}

}  // namespace qm
