/*
 * Decides what may be cashed out, what the player is told, and whether a sent request became an
 * order, working from its arguments alone. readOrderList turns a server reply into records, and
 * OrderState folds such a list into the facts that requestFor and tipFor judge by. For the large
 * and brilliance items tipFor asks requestFor, so that the text and the button agree. judgeByList
 * rests on newOrderOf, which looks for an order that was not known when the request was sent.
 */
#include "screens/cashout/WithdrawalRules.h"

#include <algorithm>

#include "base/Json.h"

namespace qm {
namespace {

constexpr int kLaterBrillianceNum = 10000;

bool isOrderRecord(const Value& order) {
    return order["wd_note"].isText() && order["amount"].isNumber() && order["apply_ts"].isNumber() &&
           order["status"].isNumber();
}

bool isOfKind(const Value& order, const std::string& note, double amount) {
    // A missing amount is read as -1, which matches no real request.
    return order["wd_note"] == note && order["amount"].asNumber(-1) == amount;
}

// The action button is shown although nothing can be requested; pressing it then closes the
// screen.
CashOutTip earnMore(const char* reason) {
    return {.showsReason = true, .showsAction = true, .label = "Earn More", .reason = reason};
}

CashOutTip smallTip(const OrderState& orders, const CashOutMeans& means) {
    if (orders.paypal1State == kOrderPaid) return {.showsReason = true, .reason = "Each user can only withdraw once"};
    if (orders.isPaypal1()) return {.showsReason = true, .showsAction = true};
    if (means.money < 1) return earnMore("less than $1");
    if (means.hasLevel) return {.showsProgress = true, .showsAction = true, .label = "Cash out"};
    // Enough money but too low a level: the progress towards the level is shown in place of a
    // reason.
    return {.showsProgress = true, .showsAction = true, .label = "Earn More", .events = {"1_cash_click_level_new"}};
}

}  // namespace

WithdrawalRequest WithdrawalRequest::fromArgs(const Args& args) {
    return {args["wd_note"].asText(kLargeNote), args["amount"].asNumber(kLargeDollars), args["brillianceNum"].asInt()};
}

Args WithdrawalRequest::toArgs() const {
    return {{"wd_note", wd_note},
            {"amount", amount},
            {"brillianceNum", brillianceNum > 0 ? Value(brillianceNum) : Value()}};
}

OrderState OrderState::of(const std::vector<Value>& orders) {
    OrderState state;
    // Walks from the back, so that the front order is added last and its status is the one left in
    // withState.
    for (auto order = orders.rbegin(); order != orders.rend(); ++order) {
        state.add((*order)["wd_note"].asText(), (*order)["status"].asInt(kOrderInProcess));
    }
    return state;
}

void OrderState::add(const std::string& note, int status) {
    withState = status;
    // Does not overwrite a state already set, so with several small orders the one nearest the
    // back of the list counts.
    if (note == kSmallNote && !paypal1State) paypal1State = status;
    // One brilliance order of any status raises the price of the next to 10000.
    if (note == kBrillianceNote) brillianceNum = kLaterBrillianceNum;
}

std::optional<std::vector<Value>> readOrderList(const HttpReply& reply) {
    if (!reply.ok()) return std::nullopt;
    // Nulls keep their places, so that a null among the orders makes the list unreadable rather than shorter.
    const Value body = parseJson(reply.body, nullptr, JsonNulls::kKeep).value_or(Value());
    const Value& data = body["data"];
    const bool isObject = body.isTable() && !body.asTable().isList();
    if (!isObject || body["code"] != 200 || !data.isTable() || !data.asTable().isList()) return std::nullopt;
    std::vector<Value> orders = data.asTable().items();
    // One malformed record rejects the whole list. Dropping just that record could make
    // judgeByList take a stored order for a failed one. An empty list passes, and means that there
    // are no orders.
    return std::ranges::all_of(orders, isOrderRecord) ? std::optional(std::move(orders)) : std::nullopt;
}

// Equal times stay separate entries, which is the form newOrderOf needs to cross them off one by
// one.
std::vector<std::int64_t> ordersLike(const WithdrawalRequest& request, const std::vector<Value>& orders) {
    std::vector<std::int64_t> applied;
    for (const Value& order : orders) {
        if (isOfKind(order, request.wd_note, request.amount)) applied.push_back(order["apply_ts"].asInt64());
    }
    return applied;
}

std::optional<Value> newOrderOf(const SentWithdrawal& sent, const std::vector<Value>& orders) {
    // Without the earlier orders to compare with, only the front order can be the new one, and a
    // paid one is taken to be older than the request.
    if (!sent.knownOrders) {
        if (orders.empty() || !isOfKind(orders.front(), sent.wd_note, sent.amount)) return std::nullopt;
        return orders.front()["status"] == kOrderPaid ? std::nullopt : std::optional(orders.front());
    }
    // One known order accounts for one listed order of the same time, so two in one second stay two.
    std::vector<std::int64_t> known = *sent.knownOrders;
    for (auto order = orders.rbegin(); order != orders.rend(); ++order) {
        if (!isOfKind(*order, sent.wd_note, sent.amount)) continue;
        // With 100 known and two matching orders both at 100, the one at the back uses up the
        // known time and the front one is returned as new.
        const auto seen = std::ranges::find(known, (*order)["apply_ts"].asInt64());
        if (seen == known.end()) return *order;
        known.erase(seen);
    }
    return std::nullopt;
}

ListVerdict judgeByList(const SentWithdrawal& sent, const std::vector<Value>& orders, double secondsSinceSent) {
    if (newOrderOf(sent, orders)) return ListVerdict::kOrdered;
    // A list without the order proves failure only once the request was answered or the storing
    // time is over; until then the order may still be on its way into the list.
    return sent.isAnswered || secondsSinceSent >= kStoringSeconds ? ListVerdict::kFailed : ListVerdict::kUndecided;
}

std::optional<WithdrawalRequest> requestFor(CashOutItem item, const OrderState& orders, const CashOutMeans& means) {
    // One pending order blocks all items, not just its own.
    if (orders.isPending()) return std::nullopt;
    if (item == CashOutItem::kSmall) {
        if (orders.isPaypal1() || means.money < 1 || !means.hasLevel) return std::nullopt;
        return WithdrawalRequest{kSmallNote, 1};
    }
    if (item == CashOutItem::kBrilliance) {
        if (means.brilliance < orders.brillianceNum) return std::nullopt;
        return WithdrawalRequest{kBrillianceNote, 1.0 * orders.brillianceDollars(), orders.brillianceNum};
    }
    // Whatever is neither small nor brilliance is judged as the large order, whose values are the
    // defaults of the request.
    return means.money >= kLargeDollars ? std::optional(WithdrawalRequest{}) : std::nullopt;
}

CashOutTip tipFor(CashOutItem item, const OrderState& orders, const CashOutMeans& means) {
    // Comes before the look at the item, so a pending order is announced even when nothing is
    // chosen.
    if (orders.isPending()) {
        return {.showsReason = true,
                .showsAction = true,
                .label = "CHECK",
                .reason = "Come back when finish you last withdraw"};
    }
    if (item == CashOutItem::kNone) return {};
    if (item == CashOutItem::kSmall) {
        CashOutTip tip = smallTip(orders, means);
        // Put in front, so a click by a player below the level reports the click first and the
        // missing level second.
        tip.events.insert(tip.events.begin(), "1_cash_click_new");
        return tip;
    }
    const bool isBrilliance = item == CashOutItem::kBrilliance;
    CashOutTip tip = requestFor(item, orders, means)
                         ? CashOutTip{.showsAction = true, .label = "Cash out"}
                         : earnMore(isBrilliance ? "Insufficient brilliance value" : "less than $50");
    if (isBrilliance) tip.events = {"cash5_cashout_show"};
    return tip;
}

}  // namespace qm
