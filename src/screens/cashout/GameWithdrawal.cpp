#include "screens/cashout/GameWithdrawal.h"

#include "base/Strings.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "engine/widgets/TextField.h"
#include "flow/ScreenRoles.h"
#include "flow/cash/Email.h"
#include "host/Analytics.h"
#include "player/finance/FinanceManager.h"
#include "player/net/AccountClient.h"
#include "screens/cashout/Withdrawal.h"
#include "ui/NoticeManager.h"

namespace qm {
namespace {

constexpr int kTextFirstEntry = 71, kTextSecondEntry = 72, kTextBadAddress = 80, kTextEntriesDiffer = 81;
/// In place of the description while the sandbox is the backend.
constexpr int kTextNoRealMoney = 413;

/// Needs no screen: the request dialog may have been closed while its request was under way.
void onAccepted(const WithdrawalRequest& request) {
    const bool isBrilliance = request.wd_note == kBrillianceNote;
    FinanceManager::getInstance().subValueByFinanceType(
        isBrilliance ? kType::kFinance::kBrilliance : kType::kFinance::kMoney,
        isBrilliance ? request.brillianceNum : request.amount);
    if (auto* screen = dialogAs<Withdrawal>("Withdrawal")) screen->onOrderAccepted(request);
    // Whichever request dialog is open: one opened during the wait rests on balances that no longer hold.
    UIManager::getInstance().removeDialogByName("GameWithdrawal");

    requestOrderList([](const OrderList& orders) {
        if (!orders || orders->empty()) return;
        if (auto* screen = dialogAs<Withdrawal>("Withdrawal")) screen->showOrders(orders);
        UIManager::getInstance().showDialogByName("GameWithdrawalWait", kZorder::kNormalDialog,
                                                  orders->front().asTable());
    });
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
    if (runFlags().requesting) return;

    if (_tRequest.amount == 1) trackAFB("1_cash_out_waiting");
    const Table body{
        {"wd_note", _tRequest.wd_note}, {"wd_type", 1}, {"account", account}, {"amount", _tRequest.amount}};
    const auto onReply = [request = _tRequest, dialog = Weak(this)](const HttpReply& reply) {
        runFlags().requesting = false;
        if (reply.ok()) return onAccepted(request);
        if (dialog) dialog->resetBtn(true);
    };
    runFlags().requesting = AccountClient::getInstance().GameRequest("PUT", settings().withdrawalUrl, body, onReply);
    resetBtn(!runFlags().requesting);
}

}  // namespace qm
