/*
 * Holds the challenge's arithmetic: medals, the choice of a level, calendar cells and the grid's
 * place. It touches neither the save nor the screen; callers pass in the progress, sizes and
 * random source, and results depend on those, the language texts and the local time rules.
 */
#include "screens/challenge/ChallengeRules.h"

#include <algorithm>
#include <cctype>

#include "base/Lists.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "data/Defs.h"
#include "data/Language.h"

namespace qm {

// The full chain is tested first, so a short one still earns all three: 2 of 2 gives 3 medals,
// while 3 of 5 gives 2.
int medalsFor(int levelsPassed, int chainLength) {
    return levelsPassed >= chainLength ? 3 : levelsPassed >= 3 ? 2 : levelsPassed >= 1 ? 1 : 0;
}

// The limits agree with medalsFor for a chain of five, where 1 level is 20 percent and 3 are 60.
int medalsAtPercent(float percent) { return percent >= 100 ? 3 : percent >= 60 ? 2 : percent >= 20 ? 1 : 0; }

float chainPercent(int levelsPassed, int chainLength) {
    // The length must be at least 1, which chainLength() ensures.
    return 100.f * static_cast<float>(std::clamp(levelsPassed, 0, chainLength)) / static_cast<float>(chainLength);
}

std::optional<SectionRef> levelToEnter(SectionRef saved, const ChapterTable& difficulties, RandomSource& random) {
    auto difficulty = difficulties.find(saved.chapterID);
    // An unknown chapter falls back to the first difficulty, whose list must then hold the saved
    // section for it to be resumed.
    if (!difficulty) difficulty = difficulties.find(kType::kChallengeDifficulty::level1);
    if (!difficulty || difficulty->SectionIDs.empty()) return std::nullopt;

    const std::vector<int>& levels = difficulty->SectionIDs;
    if (contains(levels, saved.sectionID)) return SectionRef{difficulty->ID, saved.sectionID};
    return SectionRef{difficulty->ID, levels[random.between(0, static_cast<int>(levels.size()) - 1)]};
}

CalendarMonth CalendarMonth::plus(int months) const {
    // Counts months from year 0, so the year carries over: January 2024 less one is 24287, which
    // gives 2023 and 11 + 1 = December.
    const int count = year * 12 + month - 1 + months;
    return {count / 12, count % 12 + 1};
}

int CalendarMonth::cellOf(int day) const {
    // Noon, because a change to summer time may skip midnight.
    const int weekdayOfFirst = toLocalTime(toEpoch({year, month, 1, 12})).weekday;
    // The remainder is the number of blank cells before the 1st. With 3 blanks, day 1 is in cell
    // 4.
    return weekdayOfFirst % kCalendarColumns + day;
}

std::optional<int> CalendarMonth::dayAt(int cell) const {
    // cellOf(0) is that number of blanks, so with 3 of them cell 4 gives day 1 and cell 3 gives 0,
    // which is no day.
    const int day = cell - cellOf(0);
    if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    return day;
}

std::string CalendarMonth::nameKey() const {
    std::string name = tStrMonth[month - 1];
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    return "LANG_CALENDAR_DATE_MONTH_" + name;
}

std::string CalendarMonth::dayText(std::string_view digits) const {
    return mstr(lang("LANG_CALENDAR_DATE_DAY"), {{"month", lang(nameKey())}, {"day", digits}});
}

std::optional<int> calendarCellAt(const Rect& grid, Vec2 point) {
    if (!grid.contains(point)) return std::nullopt;
    // Rows are counted upwards from the bottom edge, while cells are numbered from the top left,
    // hence the turn in the result: the top row has kCalendarRows - 1 below it and starts with
    // cell 1.
    const int rowsBelow = static_cast<int>((point.y - grid.y) * kCalendarRows / grid.height);
    const int columnsBefore = static_cast<int>((point.x - grid.x) * kCalendarColumns / grid.width);
    // A point right on the far edge would give one row or column too many.
    if (rowsBelow >= kCalendarRows || columnsBefore >= kCalendarColumns) return std::nullopt;
    return (kCalendarRows - 1 - rowsBelow) * kCalendarColumns + columnsBefore + 1;
}

float challengeGridScale(const GridGeometry& grid, float margin, Size room) {
    const Size needed = grid.neededSize(margin);
    // A grid that fits both ways keeps its size.
    if (needed.width <= room.width && needed.height <= room.height) return 1;
    const float ratio = room.height / room.width;
    return std::min(room.width / needed.width / ratio, ratio * room.height / needed.height);
}

GridPlace placeChallengeGrid(const GridGeometry& grid, float margin, Size panel, float sideRoom, float figureRight) {
    const float scale = challengeGridScale(grid, margin, {panel.width - 2 * sideRoom, panel.height});
    // Half a cell beyond the outer cells' middles is where the cells end.
    const float width = grid.neededSize(0.5f).width * scale;
    // The grid stays in the panel's middle if that clears the figure. Otherwise it moves into the
    // room to the right and shrinks if it must. With a panel of 700, side room 70, a figure ending
    // at 200 and a grid 560 wide, the left edge would be at 70; the room is 430, so the scale
    // falls by 430/560 and the middle is 415.
    if (panel.width / 2 - width / 2 >= figureRight) return {scale, panel.width / 2};
    const float room = panel.width - sideRoom - figureRight;
    return {scale * std::min(1.f, room / width), figureRight + room / 2};
}

}  // namespace qm
