#include "screens/cashout/GameWithdrawal.h"

#include "base/Clock.h"
#include "base/Strings.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "engine/widgets/TextField.h"
#include "flow/ScreenRoles.h"
#include "flow/cash/Email.h"
#include "host/Analytics.h"
#include "player/money/MoneyReply.h"
#include "player/net/AccountClient.h"
#include "player/save/SaveManager.h"
#include "screens/cashout/Withdrawal.h"
#include "screens/cashout/WithdrawalOutcome.h"
#include "ui/NoticeManager.h"

namespace qm {
namespace {

constexpr int kTextFirstEntry = 71, kTextSecondEntry = 72, kTextBadAddress = 80, kTextEntriesDiffer = 81;
/// In place of the description while the sandbox is the backend.
constexpr int kTextNoRealMoney = 413;
constexpr int kTextUnconfirmed = 445, kTextOrdersUnread = 446;

void showNewestOrder(const OrderList& orders) {
    if (!orders || orders->empty()) return;
    if (auto* screen = dialogAs<Withdrawal>("Withdrawal")) screen->showOrders(orders);
    UIManager::getInstance().showDialogByName("GameWithdrawalWait", kZorder::kNormalDialog, orders->front().asTable());
}

// These need no screen: the request dialog may have been closed while its request was under way.

void onAccepted(const SentWithdrawal& sent) {
    takeSentWithdrawal(sent);
    requestOrderList(showNewestOrder);
}

/// Still unknown: the player hears that it may have gone through, and the cash-out screen shows it in process.
void showUnconfirmed(const Weak<GameWithdrawal>& dialog) {
    showGameErrorTip(TableLanguage::getLanForId(kTextUnconfirmed));
    if (dialog) dialog->closeSelf();
}

/// The backend may have stored the order, so the next readable list decides, as one would after a restart. Nothing is
/// sent again: a second request could be a second order.
void onOutcomeUnknown(const SentWithdrawal& sent, const Weak<GameWithdrawal>& dialog) {
    const bool isSent = requestOrderList([sent, dialog](const OrderList& orders) {
        if (SaveManager::getInstance().isWithdrawalUnsettled(sent)) return showUnconfirmed(dialog);
        if (orders && newOrderOf(sent, *orders)) return showNewestOrder(orders);
        if (dialog) dialog->resetBtn(true);
    });
    if (!isSent) showUnconfirmed(dialog);
}

void onReply(const SentWithdrawal& sent, const Weak<GameWithdrawal>& dialog, const HttpReply& reply) {
    const MoneyReply outcome = moneyReplyOf(reply);
    if (outcome == MoneyReply::kAccepted) return onAccepted(sent);
    SaveManager::getInstance().setWithdrawalReplyHeard(sent, outcome == MoneyReply::kRefused);
    onOutcomeUnknown(sent, dialog);
}

}  // namespace

void GameWithdrawal::initView(const Args&) {
    if (settings().backendIsSandbox) find("Text_2")->setTag(kTextNoRealMoney);
    showTaggedTexts({"Text_9", "Text_1", "Text_2"});
    setText("amount", "$ " + numberText(_tRequest.amount));

    _pEntry = find<TextField>("TextField_2");
    _pSecondEntry = find<TextField>("TextField_2_0");
    _pEntry->setPlaceHolder(TableLanguage::getLanForId(kTextFirstEntry));
    _pSecondEntry->setPlaceHolder(TableLanguage::getLanForId(kTextSecondEntry));
    _pSubmit = find<Widget>("Button_1");
    _pSubmit->setEnabled(false);
}

void GameWithdrawal::initContrl(const Args&) {
    confirmOnReturn(*_pEntry, inputStr);
    confirmOnReturn(*_pSecondEntry, inputStr1);
    onRelease("Button_1", [this] { openWitView(); });
    closeOnPress("Button_2");
}

void GameWithdrawal::confirmOnReturn(TextField& entry, std::string& confirmed) {
    entry.onReturn([&entry, &confirmed] { confirmed = entry.getString(); });
    // An edit after the return key leaves nothing confirmed, so that the money never goes to an address that the
    // entry no longer shows.
    entry.onChanged([&confirmed] { confirmed.clear(); });
}

void GameWithdrawal::update(float) { _pSubmit->setEnabled(!inputStr.empty() || !inputStr1.empty()); }

void GameWithdrawal::resetBtn(bool enabled) {
    _pSubmit->setEnabled(enabled);
    find<Widget>("Button_2")->setEnabled(enabled);
    requesting = !enabled;
}

void GameWithdrawal::openWitView() {
    const std::string address(trim(inputStr));
    if (address != trim(inputStr1)) return showGameErrorTip(TableLanguage::getLanForId(kTextEntriesDiffer));
    if (!isEmailAddress(address)) return showGameErrorTip(TableLanguage::getLanForId(kTextBadAddress));
    if (requesting) return;
    // One whose outcome is not known yet may be an order already.
    const SaveManager& save = SaveManager::getInstance();
    const std::string account = presentAccount();
    if (const SentWithdrawal* sent = save.sentWithdrawalOf(account)) {
        if (!save.isWithdrawalReplyDue(*sent)) showGameErrorTip(TableLanguage::getLanForId(kTextUnconfirmed));
        return;
    }
    if (account.empty()) return showGameErrorTip(TableLanguage::getLanForId(kTextOrdersUnread));
    // Whether or not the request can then be sent.
    if (_tRequest.amount == 1) trackAFB("1_cash_out_waiting");
    if (save.getLastOrderList(account)) return sendRequest(address);

    // Without the orders that the backend had before, a lost reply could never be told from an earlier order.
    const bool isAsked = requestOrderList(bind([this, account, address](const OrderList& orders) {
        resetBtn(true);
        if (!orders) return showGameErrorTip(TableLanguage::getLanForId(kTextOrdersUnread));
        const SaveManager& save = SaveManager::getInstance();
        // The entries may have changed meanwhile, and so may the account.
        if (presentAccount() != account || trim(inputStr) != address || trim(inputStr1) != address) return;
        // The list may instead have left an unsettled request of the version before to this account.
        if (save.sentWithdrawalOf(account)) return showGameErrorTip(TableLanguage::getLanForId(kTextUnconfirmed));
        if (save.getLastOrderList(account)) sendRequest(address);
    }));
    resetBtn(!isAsked);
}

void GameWithdrawal::sendRequest(const std::string& address) {
    const std::string account = presentAccount();
    const std::vector<Value>* orders = SaveManager::getInstance().getLastOrderList(account);
    const Table body{
        {"wd_note", _tRequest.wd_note}, {"wd_type", 1}, {"account", address}, {"amount", _tRequest.amount}};
    const SentWithdrawal sent =
        _tRequest.sentBy(account, Clock::getInstance().nowMillis(), ordersLike(_tRequest, *orders));
    rememberSentWithdrawal(sent);
    const bool isSent = AccountClient::getInstance().GameRequest(
        "PUT", settings().withdrawalUrl, body,
        [sent, dialog = Weak(this)](const HttpReply& reply) { onReply(sent, dialog, reply); });
    if (!isSent) forgetSentWithdrawal(sent);
    resetBtn(!isSent);
}

}  // namespace qm
