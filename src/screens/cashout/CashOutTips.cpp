/*
 * Chooses what the foot of the cash-out screen says of an item, and packs a withdrawal request
 * into dialog arguments and back. An order in process outranks the item chosen; after that the
 * small item follows its own ladder, and the others depend on whether requestFor grants a request.
 */
#include "screens/cashout/CashOutTips.h"

#include <algorithm>

namespace qm {
namespace {

CashOutTip earnMore(const char* reason) {
    return {.showsReason = true, .showsAction = true, .label = "Earn More", .reason = reason};
}

// The order of the tests matters: a paid order is final, whatever the balance, and one under way
// comes before the question of money. Its tip sets no texts, so those on the screen stay.
CashOutTip smallTip(const OrderState& orders, const CashOutMeans& means) {
    if (orders.paypal1State == kOrderPaid) return {.showsReason = true, .reason = "Each user can only withdraw once"};
    if (orders.isPaypal1()) return {.showsReason = true, .showsAction = true};
    if (!coversItem(CashOutItem::kSmall, orders, means)) return earnMore("less than $1");
    if (means.hasLevel) return {.showsProgress = true, .showsAction = true, .label = "Cash out"};
    // The dollar is there but the level is not, so the progress is shown in place of a reason.
    return {.showsProgress = true, .showsAction = true, .label = "Earn More", .events = {"1_cash_click_level_new"}};
}

}  // namespace

Args requestArgs(const WithdrawalRequest& request) {
    return {{"wd_note", request.wd_note},
            {"amount", request.amount},
            {"brillianceNum", request.brillianceNum > 0 ? Value(request.brillianceNum) : Value()}};
}

WithdrawalRequest requestOfArgs(const Args& args) {
    // Empty arguments thus ask for the large note and kLargeDollars.
    return {args["wd_note"].asText(kLargeNote), args["amount"].asNumber(kLargeDollars), args["brillianceNum"].asInt()};
}

CashOutTip tipFor(CashOutItem item, const OrderState& orders, const CashOutMeans& means) {
    if (orders.isPending) {
        return {.showsReason = true,
                .showsAction = true,
                .label = "CHECK",
                .reason = "Come back when finish you last withdraw"};
    }
    if (item == CashOutItem::kNone) return {};
    if (item == CashOutItem::kSmall) {
        CashOutTip tip = smallTip(orders, means);
        // Goes in front of what smallTip added: with the level missing, "1_cash_click_new"
        // precedes "1_cash_click_level_new".
        tip.events.insert(tip.events.begin(), "1_cash_click_new");
        return tip;
    }
    const bool isBrilliance = item == CashOutItem::kBrilliance;
    CashOutTip tip = requestFor(item, orders, means)
                         ? CashOutTip{.showsAction = true, .label = "Cash out"}
                         : earnMore(isBrilliance ? "Insufficient brilliance value" : "less than $50");
    // Set whether or not the brilliance suffices.
    if (isBrilliance) tip.events = {"cash5_cashout_show"};
    return tip;
}

}  // namespace qm
