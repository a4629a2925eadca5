/*
 * Shows cash-out orders, one at a time or as a scrolling history. An order travels between dialogs
 * as its record: openWidState passes it as arguments, and initView of the receiving dialog reads
 * it back with shownOrder. The history asks the withdrawal book for the orders and builds its rows
 * when the reply comes.
 */
#include "screens/cashout/OrderDialogs.h"

#include "base/Dates.h"
#include "engine/widgets/ScrollView.h"
#include "host/Analytics.h"
#include "player/money/MoneyLedger.h"
#include "player/save/SaveManager.h"
#include "screens/cashout/CashOutTips.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr float kRowHeight = 150;
constexpr float kRowX = 350;

std::string amountOf(const Order& order) { return numberText(order.amount); }

// An order that has no such time yet gives an empty text.
std::string timeText(std::optional<std::int64_t> time) { return time ? transformTimeToNumberStr(*time) : ""; }

void openWidState(const Order& order) {
    UIManager::getInstance().showDialogByName("GameWithdrawalWait", kZorder::kNormalDialog, order.record());
}

void fillRow(LayoutNode& row, const Order& order) {
    const bool isPaid = order.isPaid();
    row.find("ic_card_processing_2_0")->setVisible(isPaid);
    row.find("ic_card_processing_2")->setVisible(!isPaid);
    row.find<Text>("Text_1")->setString(isPaid ? "Successfully cash out: $" + amountOf(order)
                                               : "Cashing out for $" + amountOf(order) + " is under processing.");
    row.find<Text>("Text_2")->setString(timeText(isPaid ? order.finished : order.applied));
    // The order is captured by value, because the button can be pressed long after the list it
    // came from is gone.
    row.find<Widget>("Button_1")->onClick([order] { openWidState(order); });
}

}  // namespace

void GameWithdrawalWait::initView(const Args& args) {
    const Order order = shownOrder(args);
    showTaggedTexts({"Text_2", "Text_2_0", "Text_2_1", "Text_1"});
    showSandboxNote();
    setText("money", "$ " + amountOf(order));
    setText("time", timeText(order.finished));
    const bool isInProcess = order.status == OrderStatus::kInProcess, isPaid = order.isPaid();
    find("waitNode")->setVisible(isInProcess);
    find("finishNode")->setVisible(isPaid);
    // The game counts any other status as in process for good, but cannot tell the player what it means.
    find("otherNode")->setVisible(!isInProcess && !isPaid);
    closeOnPress("Button_1");
    closeOnPress("Button_2");
}

void GameWithdrawalFinish::initView(const Args& args) {
    const Order order = shownOrder(args);
    // Saved while the dialog is being built, whichever button then closes it. An order without a
    // finishing time leaves the saved one as it was.
    if (order.finished) SaveManager::getInstance().setFinished_ts(*order.finished);
    showTaggedTexts({"Text_1"});
    showSandboxNote();
    setText("money", "$ " + amountOf(order));
    closeOnPress("Button_1");
    onRelease("Button_2", [this, order] {
        closeSelf();
        openWidState(order);
    });
    // The two events below count the small order alone; any other note ends here.
    if (order.note != kSmallNote) return;
    trackAFB("1_cash_out_success");
    trackTGA("1_cash_out");
}

void WithdrawalHistory::initView(const Args&) {
    showSandboxNote();
    onRelease("Button_2", [this] { closeSelf(); });
    MoneyLedger::getInstance().withdrawals().askOrders(bind([this](const OrderList& orders) {
        // An unreadable reply carries no list, and then the page stays as it was laid out.
        if (orders) showRows(*orders);
    }));
}

void WithdrawalHistory::showRows(const OrderRecords& historys) {
    find("empty")->setVisible(historys.empty());
    find("Text_1")->setVisible(historys.empty());
    auto* list = find<ScrollView>("ScrollView_1");
    // Set before the rows are added, since their positions are measured from this height. Three
    // orders need 450.
    list->setInnerContainerSize({list->getContentSize().width, kRowHeight * static_cast<float>(historys.size())});

    int number = 0;
    for (const Order& order : historys) {
        LayoutNode* row = list->getInnerContainer()->addChild(loadLayout("HistoryItem.csb"));
        // Heights count from the bottom, so the first order goes at the top: with an inner height
        // of 450, three rows land at 450, 300 and 150. The number is raised only on the next line,
        // so the first row uses 0 here and is named and tagged 1.
        row->setPosition({kRowX, list->getInnerContainerSize().height - kRowHeight * number});
        row->setName("HistoryItem_" + std::to_string(++number));
        row->find("Button_1")->setTag(number);
        fillRow(*row, order);
    }
}

}  // namespace qm
