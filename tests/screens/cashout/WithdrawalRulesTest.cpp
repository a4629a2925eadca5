/*
 * Checks the cash-out rules as plain functions, with no game started. A list of shown orders is
 * condensed into an OrderState, from which, together with the player's means, requestFor decides
 * whether and for how much an item can be requested, and tipFor gives the matching label. The
 * tests run tables of cases at and just beside each boundary. They keep no state between cases.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "player/money/WithdrawalItems.h"
#include "screens/cashout/CashOutTips.h"

namespace qm {
namespace {

// An item at its threshold can be requested, and just below it the label turns to "Earn More".
// Brilliance climbs in steps: 6000 buys $5 at first, but after one paid order 9999 is too little
// and 10000 buys $10. A pending order blocks even a player with $99.
TEST(WithdrawalRules, EachItemCanBeRequestedExactlyAtItsThreshold) {
    const auto order = [](const char* note, int status) { return shownOrder({{"wd_note", note}, {"status", status}}); };
    const struct {
        CashOutItem item;
        OrderRecords orders;
        CashOutMeans means;
        double dollars;
        std::string label;
        /// As the withdrawal book judges the orders.
        bool isPending = false;
    } cases[] = {
        {CashOutItem::kSmall, {}, {1, 0, true}, 1, "Cash out"},
        {CashOutItem::kSmall, {}, {1, 0, false}, 0, "Earn More"},
        {CashOutItem::kSmall, {}, {0.99, 0, true}, 0, "Earn More"},
        {CashOutItem::kSmall, {order(kSmallNote, 1)}, {9, 0, true}, 0, ""},
        {CashOutItem::kLarge, {}, {50}, 50, "Cash out"},
        {CashOutItem::kLarge, {}, {49.99}, 0, "Earn More"},
        {CashOutItem::kLarge, {order(kLargeNote, 0)}, {99}, 0, "CHECK", true},
        {CashOutItem::kBrilliance, {}, {0, 6000}, 5, "Cash out"},
        {CashOutItem::kBrilliance, {order(kBrillianceNote, 1)}, {0, 9999}, 0, "Earn More"},
        {CashOutItem::kBrilliance, {order(kBrillianceNote, 1)}, {0, 10000}, 10, "Cash out"},
    };
    for (const auto& each : cases) {
        // The pointer difference is the row's index in the table, so a failure names its case.
        SCOPED_TRACE(&each - cases);
        const OrderState orders = OrderState::of(each.orders);
        EXPECT_EQ(orders.isPending, each.isPending);
        const auto request = requestFor(each.item, orders, each.means);
        // The label may be null, as for a small item already paid; the table writes that as an
        // empty text.
        const char* label = tipFor(each.item, orders, each.means).label;
        EXPECT_EQ(request ? request->amount : 0, each.dollars);
        EXPECT_EQ(label ? label : "", each.label);
    }
}

TEST(WithdrawalRules, TheSmallItemIsOfferedWhileSwitchedOnAndOnTheReleaseBackendOnlyToANewPlayerInTheUS) {
    const struct {
        SmallItemOffer offer;
        bool isOffered;
    } cases[] = {
        {{true, false, false, "FR"}, true}, {{false, false, true, "US"}, false}, {{true, true, true, "US"}, true},
        {{true, true, false, "US"}, false}, {{true, true, true, "FR"}, false},   {{true, true, true, ""}, false},
        {{false, true, true, "US"}, false},
    };
    // Off the release backend the switch alone decides, so an old player in FR still gets the
    // offer.
    for (const auto& [offer, isOffered] : cases) {
        SCOPED_TRACE(fmt::format("on {} release {} new {} {}", offer.isSwitchedOn, offer.isRelease, offer.isNewUser,
                                 offer.country));
        EXPECT_EQ(offersSmallItem(offer), isOffered);
    }
}

TEST(WithdrawalRules, OnlyAStatusOfOneIsAPaymentOfTheOnceOnlyOrder) {
    for (const double status : {0.0, 1.0, 1.5, 2.0, -1.0}) {
        SCOPED_TRACE(status);
        // The status goes in as a double, so 1.5 would pass for a payment if it were cut to a
        // whole number.
        const OrderState orders = OrderState::of({shownOrder({{"wd_note", kSmallNote}, {"status", status}})});
        const CashOutTip tip = tipFor(CashOutItem::kSmall, orders, {9, 0, true});
        EXPECT_FALSE(requestFor(CashOutItem::kSmall, orders, {9, 0, true}));
        EXPECT_EQ(tip.showsAction, status != 1) << "only an order in process is there to check";
    }
}

}  // namespace
}  // namespace qm
