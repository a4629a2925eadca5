#include "screens/cashout/WithdrawalOutcome.h"

#include "flow/ScreenRoles.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "screens/cashout/Withdrawal.h"
#include "screens/cashout/WithdrawalRules.h"
#include "ui/UIManager.h"

namespace qm {

void rememberSentWithdrawal(const SentWithdrawal& sent) {
    SaveManager::getInstance().saveSentWithdrawal(sent);
    if (auto* screen = dialogAs<Withdrawal>("Withdrawal")) screen->onRequestSent();
}

void forgetSentWithdrawal() {
    SaveManager::getInstance().forgetSentWithdrawal();
    if (auto* screen = dialogAs<Withdrawal>("Withdrawal")) screen->onRequestFailed();
}

void takeSentWithdrawal(const SentWithdrawal& sent) {
    SaveManager& save = SaveManager::getInstance();
    // Once its record is gone, it has been settled: taken already, or known to be no order.
    if (save.sentWithdrawal != sent) return;
    save.forgetSentWithdrawal();
    const bool isBrilliance = sent.wd_note == kBrillianceNote;
    FinanceManager::getInstance().subValueByFinanceType(
        isBrilliance ? kType::kFinance::kBrilliance : kType::kFinance::kMoney,
        isBrilliance ? sent.brillianceNum : sent.amount);
    if (auto* screen = dialogAs<Withdrawal>("Withdrawal")) screen->onOrderTaken(sent.wd_note);
    // Whichever request dialog is open: one opened during the wait rests on balances that no longer hold.
    UIManager::getInstance().removeDialogByName("GameWithdrawal");
}

void settleLostWithdrawal(const SentWithdrawal& lost, const std::vector<Value>& orders) {
    if (SaveManager::getInstance().sentWithdrawal != lost) return;
    orderOfSent(lost, orders) ? takeSentWithdrawal(lost) : forgetSentWithdrawal();
}

}  // namespace qm
