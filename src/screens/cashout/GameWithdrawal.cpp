#include "screens/cashout/GameWithdrawal.h"

#include "base/Clock.h"
#include "base/Strings.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "engine/widgets/TextField.h"
#include "flow/ScreenRoles.h"
#include "flow/cash/Email.h"
#include "host/Analytics.h"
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
constexpr int kTextUnconfirmed = 445;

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

/// The backend may have stored the order, so the next list decides, as one would after a restart. Nothing is sent
/// again: a second request could be a second order.
void onReplyLost(const SentWithdrawal& sent, const Weak<GameWithdrawal>& dialog) {
    SaveManager::getInstance().setWithdrawalReplyLost();
    const bool isSent = requestOrderList([sent, dialog](const OrderList& orders) {
        if (SaveManager::getInstance().sentWithdrawal == sent) return showUnconfirmed(dialog);
        if (orders && orderOfSent(sent, *orders)) return showNewestOrder(orders);
        if (dialog) dialog->resetBtn(true);
    });
    if (!isSent) showUnconfirmed(dialog);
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
}

void GameWithdrawal::openWitView() {
    const std::string account(trim(inputStr));
    if (account != trim(inputStr1)) return showGameErrorTip(TableLanguage::getLanForId(kTextEntriesDiffer));
    if (!isEmailAddress(account)) return showGameErrorTip(TableLanguage::getLanForId(kTextBadAddress));
    // One under way, or one whose outcome is not known yet, which may be an order already.
    const SaveManager& save = SaveManager::getInstance();
    if (save.isWithdrawalOutcomeUnknown()) return showGameErrorTip(TableLanguage::getLanForId(kTextUnconfirmed));
    if (save.sentWithdrawal) return;

    if (_tRequest.amount == 1) trackAFB("1_cash_out_waiting");
    const Table body{
        {"wd_note", _tRequest.wd_note}, {"wd_type", 1}, {"account", account}, {"amount", _tRequest.amount}};
    const SentWithdrawal sent = _tRequest.sentAt(Clock::getInstance().now());
    const auto onReply = [sent, dialog = Weak(this)](const HttpReply& reply) {
        switch (withdrawalReplyOf(reply.status)) {
            case WithdrawalReply::kAccepted: return onAccepted(sent);
            case WithdrawalReply::kUnknown: return onReplyLost(sent, dialog);
            case WithdrawalReply::kRefused:
                forgetSentWithdrawal();
                if (dialog) dialog->resetBtn(true);
        }
    };
    rememberSentWithdrawal(sent);
    const bool isSent = AccountClient::getInstance().GameRequest("PUT", settings().withdrawalUrl, body, onReply);
    if (!isSent) forgetSentWithdrawal();
    resetBtn(!isSent);
}

}  // namespace qm
