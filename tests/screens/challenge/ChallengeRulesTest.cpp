#include <gtest/gtest.h>

#include "screens/challenge/ChallengeRules.h"

namespace qm {
namespace {

TEST(ChallengeRules, AMonthFillsItsCellsFromTheWeekdayOfItsFirst) {
    const CalendarMonth august{2026, 8}, february{2026, 2};
    EXPECT_EQ(august.cellOf(1), 7);
    EXPECT_EQ(august.dayAt(37), 31);
    EXPECT_FALSE(august.dayAt(6) || august.dayAt(38));
    EXPECT_EQ(february.dayAt(1), 1);
    EXPECT_FALSE(february.dayAt(29));
    EXPECT_EQ((CalendarMonth{2026, 1}.plus(-1)), (CalendarMonth{2025, 12}));
    EXPECT_EQ((CalendarMonth{2025, 12}.plus(1)), (CalendarMonth{2026, 1}));
}

TEST(ChallengeRules, TheGridsTopAndRightEdgesSelectNothing) {
    const Rect grid{72, 548, 624, 413};
    EXPECT_EQ(calendarCellAt(grid, {72, 960}), 1);
    EXPECT_EQ(calendarCellAt(grid, {695, 548}), 42);
    for (const Vec2 outside : {Vec2{100, 961}, Vec2{696, 600}, Vec2{71, 600}, Vec2{100, 547}}) {
        EXPECT_FALSE(calendarCellAt(grid, outside));
    }
}

TEST(ChallengeRules, TheGridScaleCountsTheRoomsProportions) {
    const Size room{600, 500};
    EXPECT_EQ(challengeGridScale({{4, 3}, 100}, 1, room), 1);
    EXPECT_FLOAT_EQ(challengeGridScale({{10, 3}, 100}, 1, room), 0.6f);
    EXPECT_FLOAT_EQ(challengeGridScale({{3, 8}, 100}, 1, room), 5 / 12.f);
}

}  // namespace
}  // namespace qm
