/*
 * Checks how the backend's order list is read and what it says about withdrawal requests.
 * readOrderList turns a reply into orders or refuses it whole, readAgainst gives the orders not
 * known before to the requests that wait for one, and listTellsFailed decides when a request of
 * unknown outcome may be called failed. All are tested as plain functions on tables of values,
 * with times passed in, so no clock or link is needed.
 */
#include <gmock/gmock.h>

#include "base/Json.h"
#include "player/money/FailureRules.h"
#include "player/money/Orders.h"

namespace qm {
namespace {

using testing::ElementsAre;

// The parameters put the time before the status, unlike the fields of Order, so that most rows can
// leave out the status and get an order in process.
Order orderRecord(const char* note, double amount, std::int64_t applied, int status = kOrderInProcess) {
    return {note, amount, static_cast<OrderStatus>(status), applied};
}

// One bad record spoils the whole list, since an order skipped in silence would make its request
// look as if it had none. The record here has no finished_ts and is still whole, but without
// wd_note, amount, apply_ts or status it is not. A code written as the text "200" is good enough
// for a list, though moneyReplyOf does not take it as an acceptance.
TEST(Orders, OnlyAListOfWholeOrderRecordsIsReadableAndAMissingListIsAnEmptyOne) {
    const std::string order = R"({"wd_note": "wd_note_large", "amount": 50, "apply_ts": 7, "status": 0})";
    const struct {
        int status;
        std::string body;
        int orders;  ///< -1: unreadable
    } cases[] = {
        {200, R"({"code": 200, "data": []})", 0},
        {200, R"({"code": 200})", 0},
        {200, R"({"code": 200, "data": [)" + order + "," + order + "]}", 2},
        // Every way of writing no orders is an empty list.
        {200, R"({"code": 200, "data": null})", 0},
        {200, R"({"code": 200, "data": {}})", 0},
        // A list keyed by position is that list; an object keyed otherwise is none.
        {200, R"({"code": 200, "data": {"1": )" + order + "}}", 1},
        {200, R"({"code": 200, "data": {"order": )" + order + "}}", -1},
        {200, R"({"code": 200, "data": "none"})", -1},
        {200, R"({"code": 200, "data": [null, )" + order + "]}", -1},
        {200, R"({"code": 200, "data": [{"status": 0}]})", -1},
        {200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", "amount": 50, "apply_ts": 7}]})", -1},
        // A number written as text is that number; a text that spells none is no number, and spoils the list.
        {200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", "amount": "50", "apply_ts": 7, "status": 0}]})",
         1},
        {200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", "amount": "50abc", "apply_ts": 7, "status": 0}]})",
         -1},
        {200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", "amount": 50, "apply_ts": "", "status": 0}]})",
         -1},
        {200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", "amount": 50, "apply_ts": 7, "status": "x"}]})",
         -1},
        {200, R"({"code": 200, "data": [{"wd_note": 5, "amount": 50, "apply_ts": 7, "status": 0}]})", -1},
        {200, R"({"code": 500, "data": []})", -1},
        {200, R"({"code": "200", "data": []})", 0},
        {200, R"({"code": "500", "data": []})", -1},
        {200, R"([{"code": 200, "data": []}])", -1},
        {200, "<html>", -1},
        {500, R"({"code": 200, "data": []})", -1},
        {0, "", -1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        const auto orders = readOrderList(HttpReply{each.status, each.body});
        // An empty list and an unreadable one must stay apart: 0 says that there are no orders, -1
        // that nothing was learned. std::ssize gives a signed count, which can be compared with
        // -1.
        EXPECT_EQ(orders ? std::ssize(*orders) : -1, each.orders);
    }
}

TEST(Orders, AnOrderWhoseNumbersAreWrittenAsTextsIsListedWithThoseNumbers) {
    const auto read = [](const std::string& order) {
        const auto orders = readOrderList({200, R"({"code":200,"data":[)" + order + "]}"});
        // Anything but exactly one order gives a blank one, so a list that was refused is never
        // dereferenced.
        return orders && orders->size() == 1 ? orders->front() : Order{};
    };
    const Order asNumbers =
        read(R"({"wd_note":"wd_note_large","amount":50,"apply_ts":1700000000,"status":1,"finished_ts":1700000500})");
    // Spaces around a number, a decimal part and an exponent are all read: " 50.00 " is 50 and
    // "1.7e9" is 1700000000.
    const Order asTexts = read(
        R"({"wd_note":"wd_note_large","amount":" 50.00 ","apply_ts":"1.7e9","status":"1","finished_ts":"1700000500"})");
    // Both forms go through the same checks, and the trace prints the record of the one that
    // failed.
    for (const Order& order : {asNumbers, asTexts}) {
        SCOPED_TRACE(toJson(order.record()));
        EXPECT_EQ(order.amount, 50);
        EXPECT_EQ(order.applied, 1700000000);
        EXPECT_EQ(order.status, OrderStatus::kPaid);
        EXPECT_EQ(order.finished, 1700000500);
        // The mark is how an order is known again in a later list. It must come out equal from
        // both forms, or an order whose numbers turn into texts would count as new.
        EXPECT_EQ(order.mark(), (OrderMark{kLargeNote, 50, 1700000000}));
    }
    // A time that spells no number is none, for the readers that take a missing one.
    EXPECT_EQ(read(R"({"wd_note":"wd_note_large","amount":50,"apply_ts":7,"status":1,"finished_ts":"soon"})").finished,
              std::nullopt);
}

// Orders are compared by note, amount and time, and by how often each occurs: with one mark of
// 5000 known and two listed, one is new. A new order goes to a request of its own note and amount,
// an accepted one before an open one before a late one. With a late request 1, an accepted 2 and
// two new orders, the result is 2, then 1.
TEST(Orders, ANewOrderIsTakenByAnAcceptedRequestFirstThenTheOldestOpenThenALateOne) {
    using enum OrderCandidate::Kind;
    // The one known order of several cases. It has the same note and amount as their requests, so
    // only its mark keeps it from being taken for a new one.
    const OrderMark paid{kLargeNote, 50, 5000};
    const struct {
        const char* name;
        std::vector<OrderMark> known;
        std::vector<OrderCandidate> candidates;
        OrderRecords orders;
        // The ids of the requests that got an order, in the sequence in which they got it.
        std::vector<std::int64_t> ordered;
        // Known orders are kept even when the list no longer holds them: 4000 and 5000 known with
        // only 5000 listed still leaves two. New ones join whether or not a request took them, so
        // two orders that fit no request also leave two.
        std::size_t known_after;
    } cases[] = {
        // Whatever the clocks: an order stamped before, or long after, what the device thinks is now.
        {"StampedBefore", {}, {{1, kLargeNote, 50, kOpen}}, {orderRecord(kLargeNote, 50, 1)}, {1}, 1},
        {"StampedAfter",
         {paid},
         {{1, kLargeNote, 50, kOpen}},
         {orderRecord(kLargeNote, 50, 90000), orderRecord(kLargeNote, 50, 5000, 1)},
         {1},
         2},
        {"AKnownOrderIsNoNewOne", {paid}, {{1, kLargeNote, 50, kOpen}}, {orderRecord(kLargeNote, 50, 5000, 1)}, {}, 1},
        {"OtherKindsAndAmounts",
         {},
         {{1, kLargeNote, 50, kOpen}},
         {orderRecord(kSmallNote, 50, 6000), orderRecord(kLargeNote, 1, 6000)},
         {},
         2},
        // An accepted order that is listed late is never counted as a later request's.
        {"AcceptedBeforeOpen",
         {},
         {{1, kLargeNote, 50, kOpen}, {2, kLargeNote, 50, kAccepted}},
         {orderRecord(kLargeNote, 50, 10)},
         {2},
         1},
        {"OpenBeforeLate",
         {},
         {{1, kLargeNote, 50, kLate}, {2, kLargeNote, 50, kOpen}},
         {orderRecord(kLargeNote, 50, 10)},
         {2},
         1},
        {"TwoNewOrdersTakeTwo",
         {},
         {{1, kLargeNote, 50, kLate}, {2, kLargeNote, 50, kAccepted}},
         {orderRecord(kLargeNote, 50, 11), orderRecord(kLargeNote, 50, 10)},
         {2, 1},
         2},
        // Two in one second stay two; one known order may have left a short list.
        {"TwoInOneSecondKnown",
         {paid, paid},
         {{1, kLargeNote, 50, kOpen}},
         {orderRecord(kLargeNote, 50, 5000), orderRecord(kLargeNote, 50, 5000)},
         {},
         2},
        {"TwoInOneSecondOneNew",
         {paid},
         {{1, kLargeNote, 50, kOpen}},
         {orderRecord(kLargeNote, 50, 5000), orderRecord(kLargeNote, 50, 5000)},
         {1},
         2},
        {"AKnownOrderLeftTheList",
         {{kLargeNote, 50, 4000}, paid},
         {{1, kLargeNote, 50, kOpen}},
         {orderRecord(kLargeNote, 50, 5000)},
         {},
         2},
        // A request of the version before knows no orders: only the newest, in process, of its kind and amount.
        {"NoBaselineNewest",
         {},
         {{1, kLargeNote, 50, kOpen, false}},
         {orderRecord(kLargeNote, 50, 1), orderRecord(kLargeNote, 50, 0, 1)},
         {1},
         2},
        {"NoBaselinePaid", {}, {{1, kLargeNote, 50, kOpen, false}}, {orderRecord(kLargeNote, 50, 1, 1)}, {}, 1},
        {"NoBaselineOlder",
         {},
         {{1, kLargeNote, 50, kOpen, false}},
         {orderRecord(kSmallNote, 1, 2), orderRecord(kLargeNote, 50, 1)},
         {},
         2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case starts from its own known orders and requests, so no reading depends on the
        // one before.
        const ListReading reading = readAgainst(each.known, each.candidates, each.orders);
        EXPECT_EQ(reading.ordered, each.ordered);
        EXPECT_EQ(reading.known.size(), each.known_after);
    }
}

// A request sent at 100 is in doubt until 160: a list asked for at 159.9 proves nothing, while one
// at 160 without its order tells that it failed. With no time of sending, as for a request of an
// earlier run, the minute counts from 0 on this run's clock. While a reply is still due no list
// tells a failure, not even one asked for at 500.
TEST(FailureRules, AReplyThatToldNothingIsConfirmedFailedOnlyAfterTheMinute) {
    using enum ReplyState;
    const MoneyMoment sent{100, 1};
    const struct {
        const char* name;
        ReplyState reply;
        RequestTimes times;
        MoneyMoment asked;
        bool failed;
    } cases[] = {
        {"ReplyDue", kDue, {sent}, {500, 9}, false},
        {"UnknownInsideTheMinute", kUnknown, {sent}, {159.9, 3}, false},
        {"UnknownAfterTheMinute", kUnknown, {sent}, {160, 3}, true},
        {"UnknownOfAnEarlierRunEarly", kUnknown, {}, {59, 3}, false},
        {"UnknownOfAnEarlierRunAMinuteIn", kUnknown, {}, {60, 3}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(listTellsFailed(each.reply, each.times, each.asked), each.failed);
    }
    // doubtEndsAt must name the very moment from which listTellsFailed can say yes, so that a list
    // asked for then is not too early: 100 + 60 is 160, and without a sending time it is
    // kDoubtSeconds alone.
    EXPECT_EQ(doubtEndsAt(kUnknown, {sent}), 160);
    EXPECT_EQ(doubtEndsAt(kUnknown, {}), kDoubtSeconds);
    // A reply still due has no such moment, which is told as nullopt and not as a time of 0, which
    // would have passed already.
    EXPECT_EQ(doubtEndsAt(kDue, {sent}), std::nullopt);
}

}  // namespace
}  // namespace qm
