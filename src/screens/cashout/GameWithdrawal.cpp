#include "screens/cashout/GameWithdrawal.h"

#include "base/Strings.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "engine/widgets/TextField.h"
#include "flow/ScreenRoles.h"
#include "flow/cash/Email.h"
#include "host/Analytics.h"
#include "player/money/MoneyLedger.h"
#include "ui/NoticeManager.h"

namespace qm {
namespace {

constexpr int kTextFirstEntry = 71, kTextSecondEntry = 72, kTextBadAddress = 80, kTextEntriesDiffer = 81;
/// In place of the description while the sandbox is the backend.
constexpr int kTextNoRealMoney = 413;
constexpr int kTextUnconfirmed = 445, kTextOrdersUnread = 446, kTextNotSignedIn = 447, kTextBeyondBalance = 448,
              kTextLoginUnderWay = 449, kTextAccountChanged = 465;

void showNewestOrder(const OrderList& orders) {
    if (!orders || orders->empty()) return;
    UIManager::getInstance().showDialogByName("GameWithdrawalWait", kZorder::kNormalDialog, orders->front().record());
}

void toast(int text) { showGameErrorTip(TableLanguage::getLanForId(text)); }

// This needs no screen: the request dialog may have been closed while its request was under way.
void onOutcome(const Weak<GameWithdrawal>& dialog, WithdrawalOutcome outcome) {
    switch (outcome) {
        case WithdrawalOutcome::kOrdered:
            // At once, and whichever request dialog is open: one opened during the wait rests on balances that no
            // longer hold. The order is shown once the list has come.
            UIManager::getInstance().removeDialogByName("GameWithdrawal");
            MoneyLedger::getInstance().withdrawals().askOrders(showNewestOrder);
            return;
        case WithdrawalOutcome::kUnknown:
            // The player hears that it may have gone through; the cash-out screen shows it in process.
            toast(kTextUnconfirmed);
            if (dialog) dialog->closeSelf();
            return;
        case WithdrawalOutcome::kBeyondBalance:
            // The amount that the dialog offered is no longer there; the cash-out screen shows what is.
            toast(kTextBeyondBalance);
            if (dialog) dialog->closeSelf();
            return;
        case WithdrawalOutcome::kNotOffered:
            // Nor is what it offered, as a list read since showed; the cash-out screen shows what is offered now.
            showGameErrorTip(lang("LANG_ORDER_NOT_OFFERED"));
            if (dialog) dialog->closeSelf();
            return;
        case WithdrawalOutcome::kUnsettled: toast(kTextUnconfirmed); break;
        case WithdrawalOutcome::kOrdersUnread: toast(kTextOrdersUnread); break;
        case WithdrawalOutcome::kNoAccount: toast(kTextNotSignedIn); break;
        case WithdrawalOutcome::kLoginUnderWay: toast(kTextLoginUnderWay); break;
        case WithdrawalOutcome::kAccountChanged:
            // A switch that began meanwhile may still fail, and leave the account as it was.
            toast(MoneyLedger::getInstance().session().isSwitching() ? kTextLoginUnderWay : kTextAccountChanged);
            break;
        case WithdrawalOutcome::kNotSaved:
            showGameErrorTip(lang("LANG_SAVE_FAILED_NOT_SENT"), ToastTopic::kStorage);
            break;
        case WithdrawalOutcome::kPending: showGameErrorTip(lang("LANG_ORDER_STILL_IN_PROCESS")); break;
        case WithdrawalOutcome::kFailed:
        case WithdrawalOutcome::kNoNetwork: break;
    }
    if (dialog) dialog->resetBtn(true);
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
    // While a request is under way the entries keep the address that it is sent to.
    for (TextField* entry : {_pEntry, _pSecondEntry}) {
        entry->setEnabled(enabled);
        if (!enabled) entry->setFocused(false);
    }
    requesting = !enabled;
}

void GameWithdrawal::openWitView() {
    const std::string address(trim(inputStr));
    if (address != trim(inputStr1)) return showGameErrorTip(TableLanguage::getLanForId(kTextEntriesDiffer));
    if (!isEmailAddress(address)) return showGameErrorTip(TableLanguage::getLanForId(kTextBadAddress));
    if (requesting) return;
    // Whether or not the request can then be sent.
    if (_tRequest.wd_note == kSmallNote) trackAFB("1_cash_out_waiting");
    resetBtn(false);
    MoneyLedger::getInstance().withdrawals().request(
        _tRequest, address, [dialog = Weak(this)](WithdrawalOutcome outcome) { onOutcome(dialog, outcome); });
}

}  // namespace qm
