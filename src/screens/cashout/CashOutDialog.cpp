/*
 * Offers the large item alone, with texts chosen from the withdrawal book's balance and orders.
 * Opening it also asks for the order list, and the close and cash-out buttons may stay locked
 * until onOrders gets the answer. Pressing cash-out judges the offer again and hands the resulting
 * request to GameWithdrawal.
 */
#include "screens/cashout/CashOutDialog.h"

#include "data/Language.h"
#include "player/money/MoneyLedger.h"
#include "screens/cashout/CashOutTips.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr int kTextCashOut = 10, kTextEnough = 23, kTextEarnMore = 57, kTextPending = 68;

WithdrawalBook& book() { return MoneyLedger::getInstance().withdrawals(); }

/// As the cash-out screen has it: less what another account's request may yet take.
double money() { return book().spendable(kType::kFinance::kMoney); }

/// The one item that this dialog offers, by the rules of what may be asked for.
constexpr CashOutItem kItem = CashOutItem::kLarge;

CashOutMeans means() { return {.money = money()}; }

bool hasEnoughForAnOrder() { return coversItem(kItem, book().judgedOrders(), means()); }

/// As the withdrawal book judges it: an order the list shows in process, or a request that may be one.
bool isPending() { return book().hasOrderInProcess(); }

}  // namespace

void CashOutDialog::initView(const Args&) {
    const bool hasEnough = hasEnoughForAnOrder();
    // Has to come before showTaggedTexts, which picks the text by the tag.
    if (hasEnough) find("money_desc")->setTag(kTextEnough);
    showTaggedTexts({"txt_title", "money_desc"});
    showSandboxNote();
    // A balance of 73 shows as $50, the sum on offer, while one of 12 shows as $12.
    setText("money_txt", "$" + numberText(hasEnough ? kLargeDollars : money()));
    setText("btn_txt", TableLanguage::getLanForId(hasEnough ? kTextCashOut : kTextEarnMore));
    underlineBalanceLabel();
    // A true result locks the controls until onOrders runs; a false one leaves them usable.
    setControlsEnabled(!book().askOrders(bind([this](const OrderList& orders) { onOrders(orders); })));
}

// Fits the decoration to the label's measured box, so it must follow the texts. A label from x =
// 100 that is 80 wide puts the icon at 200 and makes the bar 80 wide.
void CashOutDialog::underlineBalanceLabel() {
    const Rect label = find("money_txt_0")->getBoundingBox();
    find("ic_balance_shear_7")->setPosition({label.right() + 20, label.center().y});
    SceneNode* bar = find("Sprite_6");
    bar->setContentSize({label.width, bar->getContentSize().height});
}

void CashOutDialog::initContrl(const Args&) {
    closeOnPress("close_img");
    onRelease("btn_img", [this] { cashOut(); });
    onRelease("tipBtn", [] { UIManager::getInstance().showDialogByName("CashTipDialog"); });
    onRelease("Button_3", [this] {
        closeSelf();
        UIManager::getInstance().showDialogByName("GameWithdrawalWait", kZorder::kNormalDialog, _tNewestOrder.record());
    });
}

void CashOutDialog::setControlsEnabled(bool enabled) {
    for (const char* control : {"close_img", "btn_img"}) find<Widget>(control)->setEnabled(enabled);
}

void CashOutDialog::onOrders(const OrderList& orders) {
    // Comes before the test of `orders`, so that a list that could not be read still unlocks the
    // dialog.
    setControlsEnabled(true);
    if (isPending()) setText("btn_txt", TableLanguage::getLanForId(kTextPending));
    if (!orders || orders->empty()) return;
    // Set before Button_3 is shown, because that button opens the wait dialog with this record.
    _tNewestOrder = orders->front();
    find("Button_3")->setVisible(true);
}

void CashOutDialog::cashOut() {
    closeSelf();
    find<Widget>("btn_img")->setEnabled(false);
    playSound(strSoundCloseWindows);
    // Balance and orders may have changed since the dialog opened, so what initView found is not
    // reused. With no request to make, the press just closes the dialog.
    const auto request = requestFor(kItem, book().judgedOrders(), means());
    if (!request) return;
    UIManager::getInstance().showDialogByName("GameWithdrawal", kZorder::kNormalDialog, requestArgs(*request));
}

}  // namespace qm
