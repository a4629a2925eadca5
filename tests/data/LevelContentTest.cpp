// Checks the committed tables as a player would meet them. Nothing here comes from the generator.

#include <gmock/gmock.h>

#include <numeric>

#include "base/Files.h"
#include "base/Strings.h"
#include "data/levels/LevelTables.h"
#include "data/levels/SectionId.h"

namespace qm {
namespace {

using testing::ElementsAre;
using Words = std::vector<std::string>;
using Board = std::map<GridCell, std::string>;

std::string joined(const Words& letters) { return std::accumulate(letters.begin(), letters.end(), std::string()); }

// Takes a copy, so callers can compare lists regardless of order and keep their own as it was.
Words sorted(Words words) {
    std::ranges::sort(words);
    return words;
}

/// Every run of two or more cells, across or down.
Words runsOf(const Board& board) {
    Words runs;
    for (const auto& [start, letter] : board)
        for (const GridCell step : {GridCell{1, 0}, GridCell{0, 1}}) {
            // A run begins only where no cell comes before it in the same direction, so each is
            // found once. Of three cells in a row only the first starts a run across.
            if (board.contains({start.column - step.column, start.row - step.row})) continue;
            Words run;
            for (GridCell at = start; board.contains(at); at = {at.column + step.column, at.row + step.row})
                run.push_back(board.at(at));
            // A lone cell is no word. Every letter of a word across that no other word crosses is
            // a run of one downwards.
            if (run.size() > 1) runs.push_back(joined(run));
        }
    return runs;
}

// Removes a cell and all that hang together with it by their sides, not by their corners. The cell
// is erased before its neighbours are visited, and that ends the recursion: a cell already gone
// returns at once.
void eraseConnected(Board& board, GridCell at) {
    if (board.erase(at) == 0) return;
    for (const int side : {-1, 1}) {
        eraseConnected(board, {at.column + side, at.row});
        eraseConnected(board, {at.column, at.row + side});
    }
}

/// Returns the highest column and row.
GridCell checkCrossword(const GridRow& grid) {
    // Lays all words of the grid on one board and then compares the board with the word list,
    // which finds faults that no single word shows, such as two words side by side.
    Board board;
    Words words;
    // Starts beyond the cells of a real grid so that the first cell lowers it. A grid without
    // words keeps 99 and fails the check against the origin.
    GridCell least{99, 99};
    GridCell most;
    for (const auto& [word, cells] : grid.position) {
        words.push_back(word);
        const auto letters = lettersOf(word);
        // The first and last cell decide the direction. The loop below then holds every cell in
        // between to it.
        const bool isAcross = cells.front().row == cells.back().row;
        for (int i = 0; i < std::ssize(cells); ++i) {
            const GridCell cell = cells[i];
            // Cells must follow each other without a gap or a turn: a word across that starts at
            // column 2, row 1 has its third letter at column 4, row 1.
            EXPECT_EQ(cell, (GridCell{cells[0].column + (isAcross ? i : 0), cells[0].row + (isAcross ? 0 : i)}))
                << word;
            // emplace() leaves a cell that is already taken alone and returns it, so where two
            // words cross, the letter of the earlier one is compared with this one.
            EXPECT_EQ(board.emplace(cell, letters[i]).first->second, letters[i]) << word;
            least = {std::min(least.column, cell.column), std::min(least.row, cell.row)};
            most = {std::max(most.column, cell.column), std::max(most.row, cell.row)};
        }
    }
    // The grid must touch the left and the top edge. Otherwise the highest column and row would
    // not tell its size.
    EXPECT_EQ(least, GridCell{});
    // Both ways at once: each listed word is a run of its own, and no run comes about by chance
    // where words touch. Sorted, as the board yields runs in the order of its cells.
    EXPECT_EQ(sorted(runsOf(board)), sorted(words));
    // Clears the piece around the first cell. Whatever is left afterwards is not connected to it.
    if (!board.empty()) eraseConnected(board, board.begin()->first);
    EXPECT_TRUE(board.empty()) << "the grid is in pieces";
    return most;
}

// One level with its table row and all words asked for. Checks read the words from answers, not
// from the row, because for levels with a grid they come from there.
struct Level {
    SectionRow row;
    std::shared_ptr<const GridRow> grid;  ///< Null for a dated challenge.
    Words answers;
};

/// Every word that some level of a language accepts, by its sorted letters.
using Vocabulary = std::map<Words, std::set<std::string>>;

// Finds all known words that fit the wheel by trying each choice of its tiles, one bit of the mask
// per tile. Seven tiles make 128 choices. Sorting the tiles first makes every choice a sorted list
// and so a key of the vocabulary.
Words spellableWords(const Words& wheel, const Vocabulary& vocabulary) {
    const auto tiles = sorted(wheel);
    // A set, because a letter that is on the wheel twice leads to the same word by several masks.
    // It also returns the words in the order that acceptedWords() gives them.
    std::set<std::string> words;
    for (unsigned mask = 0; mask < 1U << tiles.size(); ++mask) {
        Words some;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (mask >> i & 1U) some.push_back(tiles[i]);
        if (const auto found = vocabulary.find(some); found != vocabulary.end())
            words.insert(found->second.begin(), found->second.end());
    }
    return {words.begin(), words.end()};
}

// Answers and extra words together. Duplicates are kept on purpose, so that a word listed twice
// makes the list differ from that of spellableWords().
Words acceptedWords(const Level& level) {
    Words words = level.answers;
    words.insert(words.end(), level.row.ExtraWords.begin(), level.row.ExtraWords.end());
    return sorted(words);
}

// The vocabulary must already hold the words of all tables of the language, or words missing from
// this level would go unnoticed.
void checkWords(const Level& level, const Vocabulary& vocabulary) {
    const auto& wheel = level.row.Letters;
    // The layout of the wheel goes by its number of tiles, so a wheel of five needs
    // LettersInitialLocationFor5_001.csb.
    EXPECT_EQ(level.row.LettersInitialLocation, fmt::format("LettersInitialLocationFor{}_001.csb", wheel.size()));
    // Ends the function if it fails, as the next check reads the last answer.
    ASSERT_GE(level.answers.size(), 2U);
    // Only the last answer is looked at, so the tables have to keep the word that uses every tile
    // at the end.
    EXPECT_EQ(lettersOf(level.answers.back()).size(), wheel.size()) << "no answer uses the whole wheel";
    // The tiles in the order of the row must not already spell an answer.
    EXPECT_THAT(level.answers, testing::Not(testing::Contains(joined(wheel))));
    // Equal lists: each word can be spelt, none is listed twice, and no word known elsewhere is refused here.
    EXPECT_EQ(acceptedWords(level), spellableWords(wheel, vocabulary));
}

// Needs a level with a grid. Dated challenges have none and must be kept out by the caller.
void checkGrid(const Level& level) {
    const auto most = checkCrossword(*level.grid);
    const int id = level.row.ID;
    // Columns and rows count from 0, so + 2 is their number and one cell of margin. A highest row
    // of 8 gives 530 / 10 = 53, which is enough for a normal level. A row of 9 gives 48, which
    // only a challenge may have.
    const int cellSize = std::min(688 / (most.column + 2), 530 / (most.row + 2));
    EXPECT_GE(cellSize, isChallengeSection(id) ? 43 : 52);
    // Asked first, so that the limits for chapters below apply to normal levels alone. Normal
    // levels between the third chapter and kLastCrossSection1Id have no limits beyond the cell
    // size.
    if (isChallengeSection(id)) {
        EXPECT_TRUE(std::ranges::is_sorted(level.row.Letters));
    } else if (level.row.ChapterID <= 3) {
        EXPECT_LE(level.row.Letters.size(), 4U);
        EXPECT_LE(std::max(most.column, most.row), 9);
    } else if (id > kLastCrossSection1Id) {
        EXPECT_LE(level.row.Letters.size(), 7U);
        EXPECT_THAT(level.answers.size(), testing::AllOf(testing::Ge(7U), testing::Le(17U)));
    }
}

class LevelContent : public testing::Test {
protected:
    // Reads one table of sections and joins each row with its grid. An empty suffix means the
    // dated challenges, whose answers stand in the row itself.
    std::vector<Level> levelsOf(const std::string& family, const std::string& suffix) {
        std::vector<Level> levels;
        for (const auto& row : tables.sections("Table" + family + "ModeSection" + suffix)->rows()) {
            Level level{*row, nullptr, row->Answers};
            if (!suffix.empty()) {
                // The grids of normal levels are spread over numbered tables and the id tells
                // which one. Challenges have a single table for each language.
                const auto grids = family == "Normal"
                                       ? fmt::format("TableCrossSection{}", crossSectionTableNumber(row->ID))
                                       : "TableChallengeCrossSection";
                level.grid = tables.grids(grids + suffix)->find(row->ID);
                // A missing grid is reported here and stays null, which the loop below and the
                // callers allow for.
                EXPECT_TRUE(level.grid) << row->ID;
            }
            // Grid words are added after those of the row, so the last word of the grid is also
            // the last answer, which checkWords() relies on.
            for (std::size_t i = 0; level.grid && i < level.grid->position.size(); ++i)
                level.answers.push_back(level.grid->position[i].word);
            levels.push_back(std::move(level));
        }
        return levels;
    }

    LevelTables tables{resourceFolder() + "tables"};
};

// What one language is tested with. Each entry of tables is a family and a suffix as levelsOf()
// takes them.
struct Language {
    std::string flag;
    std::vector<std::pair<std::string, std::string>> tables;
    Words everyday;  ///< Asked for in some grid.
    Words refused;   ///< Names, abbreviations and offensive words.
    // Id of a level that must offer extra words, in each table of the language that has this
    // level.
    int extraWordsUnlock;
};

// Takes the parameter through WithParamInterface, since TestWithParam would bring in testing::Test
// a second time beside LevelContent.
class EveryLevel : public LevelContent, public testing::WithParamInterface<Language> {};

// Goes over the levels twice. The first pass gathers every accepted word of the language, the
// second checks each level against that full list, so a word accepted in one table must be
// accepted wherever the wheel can spell it.
TEST_P(EveryLevel, IsAFairCrosswordOfItsWheel) {
    std::vector<std::vector<Level>> all;
    Vocabulary vocabulary;
    std::set<std::string> answers;
    // emplace_back() returns the list it has just stored, so the levels are read once and kept for
    // the second pass.
    for (const auto& [family, suffix] : GetParam().tables)
        for (const auto& level : all.emplace_back(levelsOf(family, suffix))) {
            answers.insert(level.answers.begin(), level.answers.end());
            for (const auto& word : acceptedWords(level)) vocabulary[sorted(lettersOf(word))].insert(word);
            if (level.row.ID == GetParam().extraWordsUnlock) {
                EXPECT_FALSE(level.row.ExtraWords.empty()) << suffix;
            }
        }
    for (const auto& [letters, words] : vocabulary) EXPECT_GE(letters.size(), 3U) << *words.begin();
    for (const auto& word : GetParam().everyday) EXPECT_TRUE(answers.contains(word)) << word;
    // Looks under the word's own letters. For letters not seen before, [] adds an empty set, which
    // brings no word into the second pass.
    for (const auto& word : GetParam().refused)
        EXPECT_FALSE(vocabulary[sorted(lettersOf(word))].contains(word)) << word;

    for (const auto& levels : all) {
        // Starts afresh for each table, so a wheel may return in another table but not within one.
        // Wheels are compared sorted, which makes the same tiles in another order a repeat.
        std::set<Words> wheels;
        Words before;
        for (const auto& level : levels) {
            SCOPED_TRACE(fmt::format("level {} of version {}", level.row.ID, level.row.VersionID));
            EXPECT_TRUE(wheels.insert(sorted(level.row.Letters)).second) << "the wheel repeats";
            checkWords(level, vocabulary);
            if (level.grid) {
                checkGrid(level);
                // At most one answer may return from the level just before. The first level of a
                // table has nothing before it.
                EXPECT_LE(std::ranges::count_if(
                              before, [&](auto& word) { return std::ranges::count(level.answers, word) > 0; }),
                          1);
            }
            before = level.answers;
            // Stops at the first level with a failure, as one wrong word would otherwise be
            // reported for every wheel that can spell it.
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EveryLevel,
    testing::Values(
        Language{"EN",
                 {{"Normal", "EN"}, {"Normal", "NewEN"}, {"Normal", "New31EN"}, {"Challenge", "EN"}, {"Challenge", ""}},
                 {"HOUSE", "WATER"},
                 {"PETE", "ANNE", "ETC", "SHIT", "RAPE", "RAPED", "SLUTS", "SPIC"},
                 100105},
        Language{"FR",
                 {{"Normal", "FR"}, {"Challenge", "FR"}},
                 {"ÉCOLE", "MAISON"},
                 {"LYON", "AVR", "PUTE", "CONS", "SALOPE", "NÈGRE"},
                 100305},
        Language{"GE",
                 {{"Normal", "GE"}},
                 {"HAUS", "TÜR"},
                 {"MAISON", "BERLIN", "HANS", "USW", "HURE", "NEGER", "ARSCH"},
                 100104}),
    [](const auto& language) { return language.param.flag; });

// Guards the size and the numbering of the tables, so that levels lost or moved are noticed even
// if those left are sound.
TEST_F(LevelContent, TablesHaveTheirFullExtent) {
    // The figures expected of one table of sections. Several tables may share one library of
    // chapters, as the three English ones do.
    struct Extent {
        std::string suffix;
        int levels, lastId, version;
        std::string library;
        std::size_t chapters;
        int lastListedId;
    };
    for (const auto& extent : {Extent{"EN", 3470, 123415, 20180627, "EN", 203, 120315},
                               Extent{"NewEN", 30, 100505, 20200528, "EN", 203, 120315},
                               Extent{"New31EN", 100, 101005, 20200615, "EN", 203, 120315},
                               Extent{"FR", 2100, 114310, 20180518, "FR", 143, 114310},
                               Extent{"GE", 500, 103615, 20180302, "GE", 39, 103915}}) {
        SCOPED_TRACE(extent.suffix);
        const auto& sections = *tables.sections("TableNormalModeSection" + extent.suffix);
        const auto& chapters = *tables.chapters("TableNormalModeChapter" + extent.library);
        ASSERT_EQ(std::ssize(sections), extent.levels);
        EXPECT_EQ(sections.ids().back(), extent.lastId);
        // The last chapter has to be complete up to its last level: the number of its levels
        // equals the index of the last one.
        EXPECT_EQ(countChapterLevels(sections, chapterOfSection(extent.lastId)), indexOfSection(extent.lastId));
        ASSERT_EQ(chapters.size(), extent.chapters);
        EXPECT_EQ(chapters.rows().back()->SectionIDs.back(), extent.lastListedId);
        int number = 0;
        for (const auto& row : sections.rows()) {
            // Names count up from 1 without a gap, and each id follows from its chapter and its
            // index there.
            ASSERT_EQ(std::tuple(row->Name, row->VersionID, row->ID),
                      std::tuple(++number, extent.version, normalSectionId(row->ChapterID, row->SectionIndex)));
            // Exactly one level has no theme, the last one of the largest English table.
            ASSERT_EQ(row->ThemeID.has_value(), row->ID != 123415);
            // The two go together: coins as first reward if and only if there is a range for the
            // random reward.
            ASSERT_EQ(row->FirstReward.contains("coin"), !row->TigerRandomRange.empty());
            // Chapters and sections need not end together. English levels run to 123415 but the
            // listed ones end at 120315, so rows of unlisted chapters are passed over. German
            // chapters list levels up to 103915, beyond the last at 103615.
            if (const auto chapter = chapters.find(row->ChapterID)) {
                // The index counts from 1. at() throws if the chapter lists too few levels, which
                // fails the test instead of reading past the end.
                ASSERT_EQ(chapter->SectionIDs.at(row->SectionIndex - 1), row->ID);
            }
        }
    }
    EXPECT_THAT(tables.howToPlay("TableHowToPlayEN")->find(3)->PageIndexes, ElementsAre(5, 6));
    EXPECT_EQ(tables.howToPlay("TableHowToPlayFR")->find(4)->SectionID, 100305);
    EXPECT_EQ(tables.howToPlay("TableHowToPlayGE")->size(), 5U);
}

TEST_F(LevelContent, EachChallengeDifficultyAsksForClearlyMoreLetters) {
    for (const std::string flag : {"EN", "FR"}) {
        const auto levels = levelsOf("Challenge", flag);
        ASSERT_EQ(levels.size(), 500U);
        // Indexed by the chapter id, which is the difficulty from 1 to 5, so place 0 stays empty.
        // at() below throws for any other id.
        std::array<std::size_t, 6> letters{};
        for (const auto& level : levels) {
            const auto chapter = tables.chapters("TableChallengeModeChapter" + flag)->find(level.row.ChapterID);
            ASSERT_EQ(chapter->SectionIDs.at(level.row.SectionIndex - 1), level.row.ID);
            letters.at(level.row.ChapterID) += lettersOf(joined(level.answers)).size();
        }
        // Each step needs over 15 percent more letters than the one before: after 1000 letters the
        // next difficulty needs at least 1151.
        for (int difficulty = 2; difficulty <= 5; ++difficulty)
            EXPECT_GT(letters[difficulty], letters[difficulty - 1] * 115 / 100) << flag << difficulty;
        EXPECT_EQ(levels.back().row.Letters.size(), flag == "EN" ? 8U : 7U);
    }
}

// These levels have no crossword, so the rules of each kind of challenge are checked to leave a
// way to win.
TEST_F(LevelContent, DatedChallengesCanBeWon) {
    const auto& days = *tables.chapters("TableChallengeModeChapter");
    const auto rows = tables.sections("TableChallengeModeSection")->rows();
    // The chapter ids are dates, and 128 is the number of days from 29 September 2017 to 3
    // February 2018 with both included, so no day is missing.
    ASSERT_EQ(std::tuple(days.size(), days.ids().front(), days.ids().back()), std::tuple(128U, 20170929, 20180203));
    ASSERT_EQ(std::tuple(rows.size(), rows.front()->ID, rows.front()->Name, rows.back()->Name),
              std::tuple(500U, 204901, 101, 640));
    for (const auto& row : rows) {
        SCOPED_TRACE(row->ID);
        ASSERT_EQ(days.find(row->ChapterID)->SectionIDs.at(row->SectionIndex - 1), row->ID);
        // Type 1 is won with stars, one reward for each answer. Together the rewards must reach
        // the total, so that a player who finds every word wins.
        if (row->ChallengeType == 1) {
            ASSERT_EQ(row->StarsReward.size(), row->Answers.size());
            EXPECT_GE(row->StarsTotal, 10);
            EXPECT_GE(std::reduce(row->StarsReward.begin(), row->StarsReward.end()), row->StarsTotal);
            EXPECT_EQ(row->StarDisplayInfo.back().blocks, std::ssize(row->Letters));
            continue;
        }
        // The other challenges limit letters by their place in each answer. At least one place of
        // a word has to stay without a limit, and places count from 1, so a word of five has 1 to
        // 5.
        ASSERT_EQ(row->LimitedLettersPos.size(), row->Answers.size());
        for (std::size_t i = 0; i < row->Answers.size(); ++i) {
            EXPECT_LT(row->LimitedLettersPos[i].size(), row->Answers[i].size());
            for (const int place : row->LimitedLettersPos[i])
                EXPECT_TRUE(place >= 1 && place <= std::ssize(row->Answers[i]));
        }
    }
}

}  // namespace
}  // namespace qm
