/*
 * Runs the cash-out screen: it offers the items, explains the chosen one and opens the request
 * dialog for it. The item list stays hidden until the withdrawal book has answered; from then on a
 * change in the book redraws the balances and the foot. Orders and balances are read from the book
 * whenever they are needed instead of being kept here, so the page's own state is the chosen item
 * and whether the first answer has come. initView has to run before initContrl, which wires the
 * items that it collects.
 */
#include "screens/cashout/Withdrawal.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Settings.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "flow/ads/AdPolicy.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/money/MoneyLedger.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"
#include "screens/common/TopBar.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr float kHeaderHeight = 100;

int playerLevel() { return SaveManager::getInstance().getNewestLevelNumber(); }

WithdrawalBook& book() { return MoneyLedger::getInstance().withdrawals(); }

/// The screen shows the same figures that it judges by.
CashOutMeans presentMeans() {
    return {book().spendable(kType::kFinance::kMoney), book().spendable(kType::kFinance::kBrilliance),
            playerLevel() >= host().getLittleCashLevel()};
}

void openDialog(const char* name, const Args& args = {}) {
    UIManager::getInstance().showDialogByName(name, kZorder::kNormalDialog, args);
}

}  // namespace

void Withdrawal::initView(const Args&) {
    host().hideADBanner();
    showSandboxNote();
    auto* list = find<ListView>("ListView_1");
    // The list takes the window height less the header and the notch: 1280 with a notch of 40
    // leaves 1140.
    list->setContentSize({getWinSize().width, getWinSize().height - kHeaderHeight - notchOffset()});
    list->setVisible(false);

    const int neededLevel = host().getLittleCashLevel();
    setText("Text_1", fmt::format("{}/{}", playerLevel(), neededLevel));
    // The lower bound of 1 prevents a division by zero when no level is needed, and the float
    // factor keeps the fraction: level 5 of 20 gives 25.
    if (presentMeans().money > 1) find<LoadingBar>("bar")->setPercent(100.f * playerLevel() / std::max(neededLevel, 1));
    showBalances();

    _tItems = {find<Widget>("Button_12"), find<Widget>("Button_14")};
    // Comes after the assignment above, which would otherwise drop the item that this call may
    // add.
    offerSmallItem();
    list->refreshView();
    trackAFB("cash5_cash_show");

    // The callback ignores the list it is given, because showOrders reads the judged orders from
    // the book, which also count requests that may be orders.
    find("waiting")->setVisible(book().askOrders(bind([this](const OrderList&) { showOrders(); })));
}

void Withdrawal::offerSmallItem() {
    const SmallItemOffer offer{host().getLittleCash() == 1,
                               settings().accountBaseUrl == settings().releaseAccountBaseUrl,
                               SaveManager::getInstance().newUser, UserManager::getInstance().getUserTable().country};
    if (!offersSmallItem(offer)) return find("Button_11")->removeFromParent();
    _tItems.push_back(find<Widget>("Button_11"));
    if (offer.isRelease) trackAFB("1_cash_show_new");
}

void Withdrawal::initContrl(const Args&) {
    // The tag is cast straight to the enum, so the tags in the layout must match its values: a
    // button tagged 12 chooses kLarge.
    for (Widget* item : _tItems) item->onClick([this, item] { onTouchItem(static_cast<CashOutItem>(item->getTag())); });
    onRelease("Button_13", [this] { onButtonCloseClicked(); });
    onRelease("Button_1", [] { openDialog("BillianceTipsNode"); });
    onRelease("Button_2", [this] { closeView(); });
    onRelease("Button_3", [] { openDialog("WithdrawalHistory"); });
    book().changed.connect(*this, [this] {
        // Changes that come before the first answer are passed over; showOrders draws the state
        // itself once it runs.
        if (_bShown) showOrderState();
    });
}

// Also called before the orders have come. The brilliance target depends on them, so it can rise
// on a later call.
void Withdrawal::showBalances() {
    const CashOutMeans means = presentMeans();
    const OrderState orders = presentOrders();
    setText("balance", fmt::format("$ {:.2f}", means.money));
    setText("Text_13_0_0", fmt::format("$ {}", orders.brillianceDollars()));
    setText("Text_2_0_1", fmt::format("{} brilliance to cash out", orders.brillianceNum));
    setText("Text_2_0_0", fmt::format("Current brilliance  {}/{}", numberText(means.brilliance), orders.brillianceNum));
}

void Withdrawal::showOrders() {
    _bShown = true;
    find("waiting")->setVisible(false);
    find("ListView_1")->setVisible(true);
    // The foot holds a prompt until an item is chosen, so that the page is not left half empty.
    find("mask")->setVisible(true);
    showOrderState();
}

void Withdrawal::showChooseTip() {
    // Having no item chosen is not enough to prompt for one: a pending order fills the foot even
    // then.
    const bool isFootEmpty =
        !find("decTip")->isVisible() && !find("parTip")->isVisible() && !find("Button_13")->isVisible();
    find("chooseTip")->setVisible(itemType == CashOutItem::kNone && isFootEmpty);
}

OrderState Withdrawal::presentOrders() const { return book().judgedOrders(); }

// The label is set before checkItemTip, so that a tip with a label of its own replaces it, while
// one without leaves CHECK standing.
void Withdrawal::showOrderState() {
    if (presentOrders().isPaypal1()) {
        setText("Text_16", "CHECK");
        // It has gone with the $1 item when that is not on offer.
        if (SceneNode* cover = findDescendant("img_card_black_12")) cover->setVisible(true);
    }
    showBalances();
    checkItemTip();
}

void Withdrawal::onTouchItem(CashOutItem item) {
    // Stored first, because checkItemTip judges by it.
    itemType = item;
    for (Widget* offered : _tItems) offered->find("Image_2")->setVisible(offered->getTag() == static_cast<int>(item));
    find("mask")->setVisible(true);
    checkItemTip();
}

void Withdrawal::checkItemTip() {
    const CashOutTip tip = tipFor(itemType, presentOrders(), presentMeans());
    find("decTip")->setVisible(tip.showsReason);
    find("parTip")->setVisible(tip.showsProgress);
    find("Button_13")->setVisible(tip.showsAction);
    if (tip.label) setText("Text_16", tip.label);
    if (tip.reason) setText("Text_15", tip.reason);
    // These go out on every run, so a redraw after a change in the book sends them as a tap does.
    for (const char* event : tip.events) trackAFB(event);
    // Last, since it looks at which parts of the foot were just made visible.
    showChooseTip();
}

void Withdrawal::onButtonCloseClicked() {
    const OrderState present = presentOrders();
    if (present.isPending) return openDialog("WithdrawalHistory");
    playSound(strSoundCloseWindows);
    // Judged anew at the press, as orders or balances may have changed since the tip was drawn.
    // With no request to make, as under an Earn More label, the button leaves the screen.
    const auto request = requestFor(itemType, present, presentMeans());
    request ? openDialog("GameWithdrawal", requestArgs(*request)) : closeView();
}

void Withdrawal::closeView() {
    // Makes up for initView, which hid the banner.
    showADBanner();
    closeSelf();
}

}  // namespace qm
