#include <gtest/gtest.h>

#include "flow/LuckyCardRules.h"

namespace qm {
namespace {

// The home screen's button and the result's own opening begin one level apart, and only the result waits for the
// countdown.
TEST(LuckyCard, TheResultOffersItOneLevelBeforeTheHomeScreenShowsItsButton) {
    const struct {
        int level;
        bool onIOS;
        int secondsLeft;
        bool home, result;
    } cases[] = {{10, true, 0, false, false}, {11, true, 0, false, true},   {11, true, 1, false, false},
                 {12, true, 5, true, false},  {12, false, -3, false, true}, {40, true, -3, true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        EXPECT_EQ(homeShowsLuckyCard(each.level, each.onIOS), each.home);
        EXPECT_EQ(resultOpensLuckyCard(each.level, each.secondsLeft), each.result);
    }
}

}  // namespace
}  // namespace qm
