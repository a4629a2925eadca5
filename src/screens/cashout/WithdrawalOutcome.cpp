#include "screens/cashout/WithdrawalOutcome.h"

#include "engine/scene/Director.h"
#include "flow/ScreenRoles.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"
#include "screens/cashout/Withdrawal.h"
#include "screens/cashout/WithdrawalRules.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

/// The screen shows the orders of the account signed in, so another account's request does not change it.
Withdrawal* screenFor(const SentWithdrawal& sent) {
    return sent.userId == presentAccount() ? dialogAs<Withdrawal>("Withdrawal") : nullptr;
}

/// Adopts one of the version before for the list's account. Nothing when there is nothing that list may settle.
std::optional<SentWithdrawal> unsettledFor(const OrderListAsked& asked) {
    SaveManager& save = SaveManager::getInstance();
    if (!asked.unknown || !save.isWithdrawalUnsettled(*asked.unknown)) return std::nullopt;
    SentWithdrawal sent = *asked.unknown;
    if (sent.userId.empty()) {
        // It was sent under the account that this device then used, which is most likely the first to ask now.
        save.adoptSentWithdrawal(sent, asked.userId);
        const SentWithdrawal* adopted = save.sentWithdrawalOf(asked.userId);
        if (!adopted || adopted->id != sent.id) return std::nullopt;
        sent = *adopted;
    }
    return sent;
}

}  // namespace

std::string presentAccount() { return UserManager::getInstance().getUserTable().user_id; }

void rememberSentWithdrawal(const SentWithdrawal& sent) {
    SaveManager::getInstance().saveSentWithdrawal(sent, Director::getInstance().getRunSeconds());
    if (auto* screen = screenFor(sent)) screen->onRequestSent();
}

void forgetSentWithdrawal(const SentWithdrawal& sent) {
    SaveManager::getInstance().forgetSentWithdrawal(sent);
    if (auto* screen = screenFor(sent)) screen->onRequestFailed();
}

void takeSentWithdrawal(const SentWithdrawal& sent) {
    SaveManager& save = SaveManager::getInstance();
    // Once its record is gone, it has been settled: taken already, or known to be no order.
    if (!save.isWithdrawalUnsettled(sent)) return;
    save.forgetSentWithdrawal(sent);
    const bool isBrilliance = sent.wd_note == kBrillianceNote;
    FinanceManager::getInstance().subValueByFinanceType(
        isBrilliance ? kType::kFinance::kBrilliance : kType::kFinance::kMoney,
        isBrilliance ? sent.brillianceNum : sent.amount);
    if (auto* screen = screenFor(sent)) screen->onOrderTaken(sent.wd_note);
    // Whichever request dialog is open: one opened during the wait rests on balances that no longer hold.
    UIManager::getInstance().removeDialogByName("GameWithdrawal");
}

OrderListAsked askingOrderList() {
    const SaveManager& save = SaveManager::getInstance();
    OrderListAsked asked{presentAccount()};
    asked.runSeconds = Director::getInstance().getRunSeconds();
    asked.sentBefore = save.getWithdrawalsSent();
    if (asked.userId.empty()) return asked;
    const SentWithdrawal* own = save.sentWithdrawalOf(asked.userId);
    if (own && !save.isWithdrawalReplyDue(*own)) asked.unknown = *own;
    for (const SentWithdrawal& sent : save.getSentWithdrawals()) {
        if (!own && sent.userId.empty()) asked.unknown = sent;
    }
    asked.mayStandAsLast = !own || asked.unknown.has_value();
    return asked;
}

void settleByOrderList(const OrderListAsked& asked, const std::vector<Value>& orders) {
    SaveManager& save = SaveManager::getInstance();
    if (const auto sent = unsettledFor(asked)) {
        const double seconds = asked.runSeconds - save.getWithdrawalSentRunSeconds(*sent);
        switch (judgeByList(*sent, orders, seconds)) {
            case ListVerdict::kOrdered: takeSentWithdrawal(*sent); break;
            case ListVerdict::kFailed: forgetSentWithdrawal(*sent); break;
            case ListVerdict::kUndecided: break;
        }
    }
    // Once settled, the list that settled it shows what the backend has; while unsettled, no new request needs one.
    const bool isCurrent = save.getWithdrawalsSent() == asked.sentBefore && !save.sentWithdrawalOf(asked.userId);
    if (asked.mayStandAsLast && isCurrent) save.setLastOrderList(asked.userId, orders);
}

double heldForOtherAccounts(bool isBrilliance) {
    const std::string account = presentAccount();
    double held = 0;
    for (const SentWithdrawal& sent : SaveManager::getInstance().getSentWithdrawals()) {
        if (sent.userId == account || (sent.wd_note == kBrillianceNote) != isBrilliance) continue;
        held += isBrilliance ? sent.brillianceNum : sent.amount;
    }
    return held;
}

}  // namespace qm
