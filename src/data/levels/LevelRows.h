#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The rows of the level tables. Members carry the names of the columns in assets/tables; words and letters are
// UTF-8 capitals.

namespace qm {

/// One line of a star challenge's points table: a word of `blocks` letters earns `star` points.
struct StarDisplayRow {
    int blocks = 0;
    int star = 0;
};

/// A level: normal, daily challenge, or one of the older dated challenges. A column that a table lacks keeps its
/// default.
struct SectionRow {
    int ID = 0;
    int VersionID = 0;  ///< Content date, yyyymmdd.
    int needEvaluate = 0;
    int needAppEvaluate = 0;
    int ChapterID = 0;     ///< The chapter; a challenge's difficulty; a dated challenge's day as yyyymmdd.
    int SectionIndex = 0;  ///< Place in the chapter's SectionIDs, from 1.
    int Name = 0;          ///< The level number shown to the player.
    std::optional<int> ThemeID;
    std::map<std::string, int> FirstReward;  ///< Amount by currency ("coin"). An amount of 0 still counts as a reward.
    std::vector<int> TigerRandomRange;       ///< Empty, or the slot machine's {low, high}.
    std::vector<int> UnLimitedTimeRewardAnswerIndex;
    std::vector<int> UnLimitedTimeReward;
    std::string LettersInitialLocation;  ///< The layout file that places the wheel's tiles.
    std::string LettersInitialLocationSpecial;
    std::vector<std::string> Letters;  ///< One character a tile; a letter may repeat.
    std::vector<std::string> LettersSpecial;
    std::vector<std::string>
        Answers;  ///< Filled in dated challenges only: other levels take their words from a GridRow.
    std::vector<std::string> AnswersSpecial;
    std::vector<std::string> ExtraWords;  ///< Shorter words first. Saves hold indexes into this list.

    // Dated challenges ("TableChallengeModeSection") only.
    int ChallengeType = 0;  ///< A kType::kSmallChallenge value.
    std::vector<StarDisplayRow> StarDisplayInfo;
    int StarsTotal = 0;
    std::vector<int> StarsReward;  ///< By index in Answers.
    std::vector<std::vector<int>>
        LimitedLettersPos;  ///< By index in Answers: the letters shown from the start, from 1.
};

/// A chapter, a challenge difficulty, or a day of the dated challenges.
struct ChapterRow {
    int ID = 0;
    std::string Name;
    std::vector<int> SectionIDs;  ///< In play order. An id need not have a SectionRow.
    int ChallengeType = 0;        ///< Dated challenges ("TableChallengeModeChapter") only.
};

/// A cell of a crossword; {0, 0} is the top left corner.
struct GridCell {
    int column = 0;
    int row = 0;

    auto operator<=>(const GridCell&) const = default;
};

struct GridWord {
    std::string word;
    std::vector<GridCell> cells;  ///< One for each character (not byte), in reading order.
};

/// The crossword of the level with the same ID.
struct GridRow {
    int ID = 0;
    std::vector<GridWord> position;  ///< In the table's listed order.
};

/// A step of the tutorial.
struct HowToPlayRow {
    int ID = 0;
    int SectionID = 0;
    std::vector<int> PageIndexes;
    int ShowWhenEnterGameRightNow = 0;
};

}  // namespace qm
