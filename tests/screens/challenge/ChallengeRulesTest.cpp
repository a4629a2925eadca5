/*
 * Checks the plain arithmetic behind the challenge screens without starting the game: which cell a
 * day falls in, which cell a point hits, and how a grid is scaled and placed beside the figure.
 */
#include <gtest/gtest.h>

#include "screens/challenge/ChallengeRules.h"

namespace qm {
namespace {

TEST(ChallengeRules, AMonthFillsItsCellsFromTheWeekdayOfItsFirst) {
    const CalendarMonth august{2026, 8}, february{2026, 2};
    // Weeks begin on Sunday. 1 August 2026 is a Saturday and takes cell 7, so the 31st takes 6 +
    // 31 = 37, and the cells on either side hold no day.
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
    // Here y grows upwards, so cell 1 lies at the greatest y. The grid spans x from 72 to 696 and
    // y from 548 to 961; the lower bounds belong to it, the upper ones do not.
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

TEST(ChallengeRules, AGridMakesRoomForTheFigureAtItsLeft) {
    // A panel of 800 with 50 free at each side, and cells of 100: he stands up to 170 from the left.
    struct Case {
        int highestColumn;
        GridPlace place;
    };
    // Centred at 400, a grid 500 wide would begin at 150, inside the figure's 170. It moves to the
    // middle of the room left, (170 + 750) / 2 = 460.
    for (const auto& [highestColumn, place] : {Case{3, {1, 400}},               // 400 wide: clear of him already
                                               Case{4, {1, 460}},               // 500: into the room of 170 ... 750
                                               Case{5, {580 / 600.f, 460}}}) {  // 600: shrinks to that room
        const GridPlace got = placeChallengeGrid({{highestColumn, 2}, 100}, 0, {800, 500}, 50, 170);
        EXPECT_FLOAT_EQ(got.scale, place.scale) << highestColumn;
        EXPECT_FLOAT_EQ(got.middleX, place.middleX) << highestColumn;
    }
}

}  // namespace
}  // namespace qm
