#include <gtest/gtest.h>

#include "player/money/MergeRules.h"

namespace qm {
namespace {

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

}  // namespace
}  // namespace qm
