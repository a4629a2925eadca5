/*
 * Checks the HUD's rules as plain functions, without starting a game: how a tool is paid, which
 * tools the guide shows, how the coin counter rolls and which discount applies. The cases sit on
 * both sides of a limit, such as 100 and 99 coins.
 */
#include <gmock/gmock.h>

#include "base/Dates.h"
#include "screens/play/hud/HudRules.h"

namespace qm {
namespace {

using enum kType::kTools;
using testing::ElementsAre;

TEST(HudRules, AToolIsPaidByStockThenCoinsThenAVideoThenTheShop) {
    EXPECT_EQ(choosePayment(1, 999, 100, true), ToolPayment::kFreeUse);
    EXPECT_EQ(choosePayment(0, 100, 100, true), ToolPayment::kCoins);
    EXPECT_EQ(choosePayment(0, 99, 100, true), ToolPayment::kVideo);
    EXPECT_EQ(choosePayment(0, 99, 100, false), ToolPayment::kShop);
}

TEST(HudRules, TheGuideAdvertisesWhatThePlayerCanUse) {
    constexpr PerTool<bool> all{{true, true, true}}, hintOnly{{true, false, false}};
    // Stock goes before coins: the bomb is listed alone, though 999 coins would pay for the hint.
    EXPECT_THAT(getToolType({{0, 0, 1}}, 999, hintOnly), ElementsAre(kBomb));
    EXPECT_THAT(getToolType({}, 300, all), ElementsAre(kBomb, kPoint, kRandom));
    EXPECT_THAT(getToolType({}, 299, all), ElementsAre(kPoint, kRandom));
    EXPECT_THAT(getToolType({}, 100, all), ElementsAre(kRandom));
    // Nothing can be paid here, so every unlocked tool is shown instead of none.
    EXPECT_THAT(getToolType({}, 99, all), ElementsAre(kBomb, kPoint, kRandom));
    EXPECT_THAT(getToolType({}, 999, hintOnly), ElementsAre(kRandom));
}

TEST(HudRules, CoinsRollUpAndDropAtOnce) {
    std::vector<int> shown{0};
    while (shown.back() != 100 && shown.size() < 30) shown.push_back(rollCoins(shown.back(), 100));
    // Each step is a sixth of the gap, rounded up: 100 gives 17, then 83 gives 14. Rounding up
    // lets the counter reach its target.
    EXPECT_THAT(shown, ElementsAre(0, 17, 31, 43, 53, 61, 68, 74, 79, 83, 86, 89, 91, 93, 95, 96, 97, 98, 99, 100));
    EXPECT_EQ(rollCoins(500, 380), 380);
}

TEST(HudRules, TheFirstDiscountWindowThatHoldsNowWins) {
    const TableConstant::TimeWindow windows[] = {{202612240000, 202612262359, 0.5}, {202612260000, 202612282359, 0.8}};
    const std::int64_t lastSecond = toEpoch({2026, 12, 26, 23, 59, 59});
    // Both windows hold at this second, and the earlier entry wins. The end minute counts up to
    // its last second, and outside any window the factor is 1.
    EXPECT_EQ(findHintDiscount(windows, lastSecond)._fHintDiscount, 0.5);
    EXPECT_EQ(findHintDiscount(windows, lastSecond)._fHintDiscountFinishTime, lastSecond);
    EXPECT_EQ(findHintDiscount(windows, lastSecond + 1)._fHintDiscount, 0.8);
    EXPECT_EQ(findHintDiscount(windows, toEpoch({2026, 12, 23, 23, 59, 59}))._fHintDiscount, 1);
}

}  // namespace
}  // namespace qm
