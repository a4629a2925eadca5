#include <gmock/gmock.h>

#include "screens/cashout/WithdrawalRules.h"

namespace qm {
namespace {

using testing::ElementsAre;

TEST(WithdrawalRules, EachItemCanBeRequestedExactlyAtItsThreshold) {
    const auto order = [](const char* note, int status) { return Value(Table{{"wd_note", note}, {"status", status}}); };
    const struct {
        CashOutItem item;
        std::vector<Value> orders;
        CashOutMeans means;
        double dollars;
        std::string label;
    } cases[] = {
        {CashOutItem::kSmall, {}, {1, 0, true}, 1, "Cash out"},
        {CashOutItem::kSmall, {}, {1, 0, false}, 0, "Earn More"},
        {CashOutItem::kSmall, {}, {0.99, 0, true}, 0, "Earn More"},
        {CashOutItem::kSmall, {order(kSmallNote, 1)}, {9, 0, true}, 0, ""},
        {CashOutItem::kLarge, {}, {50}, 50, "Cash out"},
        {CashOutItem::kLarge, {}, {49.99}, 0, "Earn More"},
        {CashOutItem::kLarge, {order(kLargeNote, 2), order(kLargeNote, 1)}, {99}, 0, "CHECK"},
        {CashOutItem::kBrilliance, {}, {0, 6000}, 5, "Cash out"},
        {CashOutItem::kBrilliance, {order(kBrillianceNote, 1)}, {0, 9999}, 0, "Earn More"},
        {CashOutItem::kBrilliance, {order(kBrillianceNote, 1)}, {0, 10000}, 10, "Cash out"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const OrderState orders = OrderState::of(each.orders);
        const auto request = requestFor(each.item, orders, each.means);
        const char* label = tipFor(each.item, orders, each.means).label;
        EXPECT_EQ(request ? request->amount : 0, each.dollars);
        EXPECT_EQ(label ? label : "", each.label);
    }
}

Value orderRecord(const char* note, double amount, std::int64_t applied, int status = kOrderInProcess) {
    return Table{{"wd_note", note}, {"amount", amount}, {"apply_ts", applied}, {"status", status}};
}

TEST(WithdrawalRules, OnlyAWholeListOfWholeOrderRecordsIsReadable) {
    const std::string order = R"({"wd_note": "wd_note_large", "amount": 50, "apply_ts": 7, "status": 0})";
    const struct {
        int status;
        std::string body;
        int orders;  ///< -1: unreadable
    } cases[] = {
        {200, R"({"code": 200, "data": []})", 0},
        {200, R"({"code": 200, "data": [)" + order + "," + order + "]}", 2},
        {200, R"({"code": 200, "data": {"1": )" + order + "}}", -1},
        {200, R"({"code": 200, "data": null})", -1},
        {200, R"({"code": 200, "data": "none"})", -1},
        {200, R"({"code": 200})", -1},
        {200, R"({"code": 200, "data": [null, )" + order + "]}", -1},
        {200, R"({"code": 200, "data": [{"status": 0}]})", -1},
        {200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", "amount": "50", "apply_ts": 7, "status": 0}]})",
         -1},
        {200, R"({"code": 500, "data": []})", -1},
        {200, R"({"code": "200", "data": []})", -1},
        {200, R"([{"code": 200, "data": []}])", -1},
        {200, "<html>", -1},
        {500, R"({"code": 200, "data": []})", -1},
        {0, "", -1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        const auto orders = readOrderList(HttpReply{each.status, each.body});
        EXPECT_EQ(orders ? std::ssize(*orders) : -1, each.orders);
    }
}

TEST(WithdrawalRules, ARequestIsJudgedByTheBackendsRecordsAloneAndFailsOnlyOnceItCannotBeStoringIt) {
    const auto sent = [](std::optional<std::vector<std::int64_t>> known, bool isAnswered = false) {
        return SentWithdrawal{kLargeNote, 50, 0, "10001", 1, std::move(known), isAnswered};
    };
    using enum ListVerdict;
    const struct {
        SentWithdrawal sent;
        std::vector<Value> orders;
        double seconds;
        ListVerdict verdict;
        std::int64_t taken = 0;  ///< The apply_ts of the order that it became.
    } cases[] = {
        // Whatever the clocks: an order stamped before, or long after, what the device thinks is now.
        {sent({{}}), {orderRecord(kLargeNote, 50, 1)}, 0, kOrdered, 1},
        {sent({{5000}}),
         {orderRecord(kLargeNote, 50, 90000), orderRecord(kLargeNote, 50, 5000, 1)},
         0,
         kOrdered,
         90000},
        // An earlier order, taken and paid, is no new one.
        {sent({{5000}}), {orderRecord(kLargeNote, 50, 5000, 1)}, 0, kUndecided},
        {sent({{5000}}), {orderRecord(kSmallNote, 50, 6000), orderRecord(kLargeNote, 1, 6000)}, 59, kUndecided},
        {sent({{5000}}), {orderRecord(kLargeNote, 50, 5000, 1)}, 60, kFailed},
        {sent({{5000}}, true), {orderRecord(kLargeNote, 50, 5000, 1)}, 0, kFailed},
        // Two in one second stay two; one known order may have left a short list.
        {sent({{5000, 5000}}), {orderRecord(kLargeNote, 50, 5000), orderRecord(kLargeNote, 50, 5000)}, 0, kUndecided},
        {sent({{5000}}), {orderRecord(kLargeNote, 50, 5000), orderRecord(kLargeNote, 50, 5000)}, 0, kOrdered, 5000},
        {sent({{4000, 5000}}), {orderRecord(kLargeNote, 50, 5000)}, 0, kUndecided},
        {sent({{}}), {orderRecord(kLargeNote, 50, 8), orderRecord(kLargeNote, 50, 9)}, 0, kOrdered, 9},
        // A record of the version before knows no list: only the newest order, unpaid, of its kind and amount.
        {sent(std::nullopt), {orderRecord(kLargeNote, 50, 1), orderRecord(kLargeNote, 50, 0, 1)}, 0, kOrdered, 1},
        {sent(std::nullopt), {orderRecord(kLargeNote, 50, 1, 1)}, 0, kUndecided},
        {sent(std::nullopt), {orderRecord(kSmallNote, 1, 2), orderRecord(kLargeNote, 50, 1)}, 60, kFailed},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(judgeByList(each.sent, each.orders, each.seconds), each.verdict);
        const auto order = newOrderOf(each.sent, each.orders);
        EXPECT_EQ(order ? (*order)["apply_ts"].asInt64() : 0, each.taken);
    }
    EXPECT_THAT(ordersLike({}, {orderRecord(kLargeNote, 50, 3), orderRecord(kLargeNote, 5, 2),
                                orderRecord(kBrillianceNote, 50, 1), orderRecord(kLargeNote, 50, 0)}),
                ElementsAre(3, 0));
}

}  // namespace
}  // namespace qm
