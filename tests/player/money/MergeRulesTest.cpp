/*
 * Checks the rules that merge a device's balance with the figures a backend tells at login. Each
 * test runs a table of cases through mergedCoins or mergedMoney, which take plain values and need
 * no wallet or store. Money merges in one of two ways: with an inStep figure the backend's change
 * since then is added to the device, otherwise the larger of the two sides wins.
 */
#include <gtest/gtest.h>

#include "player/money/MergeRules.h"

namespace qm {
namespace {

// Coins are compared, not added: 300 and 800 give 800. An empty account counts as holding 500, so
// a device with 100 ends at 500 while one with 700 keeps its own.
TEST(MergeRules, TheDeviceKeepsTheLargerCoinsAndAnEmptyAccountStartsWithItsOwn) {
    const struct {
        double device;
        double backend;
        bool isEmptyAccount;
        double merged;
    } cases[] = {{300, 800, false, 800}, {900, 800, false, 900}, {100, 0, true, 500}, {700, 0, true, 700}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.device);
        EXPECT_EQ(mergedCoins(each.device, each.backend, each.isEmptyAccount), each.merged);
    }
}

// In step, 10 + (20 - 50) is -20, which becomes 0. After a switch the larger of 30 and 80 - 20 is
// 60. Withdrawn dollars of -20 are not subtracted, as that would turn 50 into 70.
TEST(MergeRules, TheMergedMoneyIsNeverBelowZero) {
    const struct {
        const char* name;
        MoneyAtMerge money;
        double merged;
    } cases[] = {
        {"in step, and earned $5 here", {.device = 75, .backend = 70, .inStep = 70}, 75},
        {"in step, and more withdrawn elsewhere than the device held", {.device = 10, .backend = 20, .inStep = 50}, 0},
        {"after a switch, more withdrawn than the figure holds", {.device = 0, .backend = 10, .withdrawn = 50}, 0},
        {"after a switch, the larger", {.device = 30, .backend = 80, .withdrawn = 20}, 60},
        // As a report taken after a merge that held back fewer of them leaves it: no dollars come of it.
        {"after a switch, less than none withdrawn", {.device = 0, .backend = 50, .withdrawn = -20}, 50},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(mergedMoney(each.money), each.merged);
    }
}

// A backend that keeps 60.005 as 60.01 or 60.00 has not changed it, so the half cent must not be
// added or taken at each login. mostHeld caps what is subtracted: 50 - 49.99 leaves 0.01, but
// 49.995 is within a cent of 50 and leaves 0.
TEST(MergeRules, FiguresAreWeighedToTheCentAndTheDeviceKeepsItsOwnFractions) {
    const struct {
        const char* name;
        MoneyAtMerge money;
        double merged;
    } cases[] = {
        {"in step with a figure kept in cents, rounded up",
         {.device = 60.005, .backend = 60.01, .inStep = 60.005},
         60.005},
        {"in step with a figure kept in cents, rounded down",
         {.device = 60.005, .backend = 60.00, .inStep = 60.005},
         60.005},
        {"a whole cent apart is a change", {.device = 60.005, .backend = 60.015, .inStep = 60.005}, 60.015},
        {"after a switch, a figure told less than the withdrawn dollars by under a cent holds them all",
         {.device = 0, .backend = 50, .withdrawn = 50, .mostHeld = 49.995},
         0},
        {"after a switch, one told a cent less holds a cent less",
         {.device = 0, .backend = 50, .withdrawn = 50, .mostHeld = 49.99},
         0.01},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Differences such as 50 - 49.99 are not exact in binary, and 1e-9 is still far finer than
        // the half cents told apart here.
        EXPECT_NEAR(mergedMoney(each.money), each.merged, 1e-9);
    }
    EXPECT_TRUE(isSameToTheCent(60.005, 60.01));
    EXPECT_FALSE(isSameToTheCent(60.01, 60.0));
    // The sum is slightly above 0.3 in binary, and still a whole cent from 0.31.
    EXPECT_FALSE(isSameToTheCent(0.1 + 0.2, 0.31));
}

}  // namespace
}  // namespace qm
