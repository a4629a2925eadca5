/*
 * Writes the dated challenge tables: a chapter row per calendar day and, from the day when levels
 * begin, five section rows with it. addDatedChallenges walks the days in order with one
 * PuzzleMaker and one Dice for the whole run, so a day's puzzles depend on those made before.
 * makeLevel picks a recipe by the chapter's challenge type, has the maker build the puzzle, fills
 * the row and leaves the last fields to addStars or addShownLetters.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <numeric>

#include "Libraries.h"
#include "data/levels/SectionId.h"

namespace qm::levels {
namespace {

// A day has a running number, which its level ids carry.
constexpr std::chrono::sys_days kFirstDate = std::chrono::year{2017} / 9 / 29;
// The running number of kFirstDate, so day 49 falls on 27 October 2017 and day 148 on 3 February
// 2018.
constexpr int kFirstDay = 21;
constexpr int kFirstDayWithLevels = 49;
constexpr int kFirstLetterLimitedDay = 99;
constexpr int kLastDay = 148;
constexpr int kFirstStarLevelNumber = 101;

constexpr int kStarChallenge = 1;
constexpr int kLetterLimitedChallenge = 4;
constexpr std::array kCoins = {10, 10, 20, 20, 30};
constexpr int kLevelsPerDay = kCoins.size();

// Packs the date into decimal digits as year, month and day: day 21 becomes 20170929.
int dateOf(int day) {
    const std::chrono::year_month_day date = kFirstDate + std::chrono::days(day - kFirstDay);
    return static_cast<int>(date.year()) * 10000 +
           static_cast<int>(static_cast<unsigned>(date.month()) * 100 + static_cast<unsigned>(date.day()));
}

/// A word earns a star a letter. The goal leaves room to miss a word or two.
void addStars(SectionRow& row, const Puzzle& puzzle, const Recipe& recipe) {
    for (int length = recipe.shortestWord; length <= recipe.letters; ++length)
        row.StarDisplayInfo.push_back({length, length});
    for (const auto& answer : puzzle.answers) row.StarsReward.push_back(static_cast<int>(answer.size()));
    const int onOffer = std::reduce(row.StarsReward.begin(), row.StarsReward.end());
    // Later matches overwrite earlier ones, so the largest total within three quarters of the
    // offer wins. With 24 stars on offer, 15 passes (60 <= 72) and 20 does not (80 > 72). Below 14
    // none passes and StarsTotal keeps its default.
    for (const int total : {10, 15, 20, 30})
        if (total * 4 <= onOffer * 3) row.StarsTotal = total;
}

/// Shows one letter of a short word and two of a long one.
void addShownLetters(SectionRow& row, const Puzzle& puzzle, Dice& dice) {
    for (const auto& answer : puzzle.answers) {
        std::vector<int> places(answer.size());
        std::iota(places.begin(), places.end(), 1);
        dice.shuffle(places);
        // Cutting a shuffled list gives distinct places, counted from 1. The division rounds down:
        // one place for three to five letters, two for six to eight.
        places.resize(answer.size() / 3);
        std::ranges::sort(places);
        row.LimitedLettersPos.push_back(places);
    }
}

// The chapter's SectionIDs must be filled already. `index` counts from 1, hence the lookups at
// index - 1. The first level of day 50 is named 106, that of day 99 is named 391.
SectionRow makeLevel(const ChapterRow& chapter, int day, int index, PuzzleMaker& maker, Dice& dice) {
    const bool isStar = chapter.ChallengeType == kStarChallenge;
    const auto recipe = isStar ? starRecipe(index) : letterLimitedRecipe(index);
    const auto puzzle = maker.make(recipe);
    auto row = sectionRowOf(chapter.SectionIDs[index - 1], puzzle);
    row.ChallengeType = chapter.ChallengeType;
    row.ChapterID = chapter.ID;
    row.SectionIndex = index;
    // Star levels are numbered on from the first; letter-limited ones by their place in the whole calendar.
    row.Name = isStar ? kFirstStarLevelNumber + (day - kFirstDayWithLevels) * kLevelsPerDay + index - 1
                      : (day - kFirstDay) * kLevelsPerDay + index;
    row.ThemeID = 1;
    row.FirstReward = {{"coin", kCoins[index - 1]}};
    row.Answers = toUtf8(puzzle.answers);
    if (isStar)
        addStars(row, puzzle, recipe);
    else
        addShownLetters(row, puzzle, dice);
    return row;
}

}  // namespace

void addDatedChallenges(const Workshop& workshop) {
    PuzzleMaker maker(workshop.lexicon, workshop.seed);
    Dice dice(workshop.seed);
    for (int day = kFirstDay; day <= kLastDay; ++day) {
        ChapterRow chapter{
            dateOf(day), {}, {}, day < kFirstLetterLimitedDay ? kStarChallenge : kLetterLimitedChallenge};
        for (int index = 1; index <= kLevelsPerDay; ++index)
            chapter.SectionIDs.push_back(kChallengeSectionBase + day * kSectionIdsPerChapter + index);
        workshop.files.add("TableChallengeModeChapter", chapter);
        // Earlier days still get a chapter with section ids, but no section rows.
        for (int index = 1; day >= kFirstDayWithLevels && index <= kLevelsPerDay; ++index)
            workshop.files.add("TableChallengeModeSection", makeLevel(chapter, day, index, maker, dice));
    }
}

}  // namespace qm::levels
