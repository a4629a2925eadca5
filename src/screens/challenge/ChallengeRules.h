#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Dates.h"
#include "data/levels/LevelTable.h"
#include "player/save/ChallengeSave.h"
#include "player/save/SavedTypes.h"
#include "screens/play/answer/GridGeometry.h"

// A day's challenge is a chain of levels, one of each difficulty, that share kChallengeLives lives.

namespace qm {

class RandomSource;

/// Bronze, silver and gold count as 1, 2 and 3; the calendar's crowns are graded alike.
inline constexpr int kMedalCount = 3;
int medalsFor(int levelsPassed, int chainLength);
/// The medal that a progress bar has reached.
int medalsAtPercent(float percent);
float chainPercent(int levelsPassed, int chainLength);

/// The level that Play enters: the saved one if it is of its difficulty, or else a random one of that difficulty, or
/// of the first. Nothing when the table has no levels.
std::optional<SectionRef> levelToEnter(SectionRef saved, const ChapterTable& difficulties, RandomSource& random);

inline constexpr int kCalendarColumns = 7, kCalendarRows = 6;
inline constexpr int kCalendarCells = kCalendarColumns * kCalendarRows;

/// A page of the calendar. Its cells count from 1 in reading order, and a week starts on Sunday.
struct CalendarMonth {
    int year = 1970;
    int month = 1;

    static CalendarMonth of(const LocalTime& date) { return {date.year, date.month}; }
    CalendarMonth plus(int months) const;
    LocalTime date(int day) const { return {year, month, day}; }
    int cellOf(int day) const;
    /// Nothing for a cell before the first day or after the last.
    std::optional<int> dayAt(int cell) const;
    /// The key of its name in the text table.
    std::string nameKey() const;
    /// A day of it in the player's language, in the order that the language writes a date: "June 15", "15. Juni".
    std::string dayText(std::string_view digits) const;

    bool operator==(const CalendarMonth&) const = default;
};

/// Nothing outside the grid; its top and right edges are outside.
std::optional<int> calendarCellAt(const Rect& grid, Vec2 point);

/// The scale of a challenge's crossword. The room's proportions count as well, so a grid that does not fit comes out
/// wider and lower than a plain fit would make it.
float challengeGridScale(const GridGeometry& grid, float margin, Size room);

/// Where a challenge's crossword stands across its panel: its scale, and its middle from the panel's left edge.
struct GridPlace {
    float scale = 1;
    float middleX = 0;
};
/// Keeps the cells clear of a figure who rests at the panel's left, up to `figureRight` from its left edge: a grid
/// that would reach under him moves to the room right of him, and shrinks only if it does not fit there.
/// `sideRoom` is kept free at either side.
GridPlace placeChallengeGrid(const GridGeometry& grid, float margin, Size panel, float sideRoom, float figureRight);

}  // namespace qm
