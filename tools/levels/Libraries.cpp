/*
 * Produces the level tables of English, French and German. For each table, a function per kind
 * (progression, chapters, challenge, tutorial) goes through its levels, gets puzzles from a
 * PuzzleMaker seeded for that table and hands finished rows to the shared TableFiles. Puzzles are
 * made in playing order, because the maker remembers what it has asked, so changing one level can
 * change those after it. The public functions at the end hold the settings of each language.
 */
#include "Libraries.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <span>

#include "data/levels/SectionId.h"

namespace qm::levels {
namespace {

constexpr int kLevelThemes = 4;
constexpr int kLevelsPerDifficulty = 100;
constexpr std::array kChallengeCoins = {50, 60, 70, 80, 100};
constexpr std::size_t kRarestShown = 15;

/// A table of the normal progression.
struct Progression {
    std::string suffix;  ///< Of the table names.
    int levels = 0;
    int version = 0;
    std::string opening = "opening.txt";
    int hurry = 1;
    std::vector<int> firstSlotRange = {100, 120};
    std::vector<int> laterSlotRange = {100, 120};
    bool lastHasTheme = true;
};

// Settings for one challenge table of five difficulties with a hundred levels each.
struct Challenge {
    std::string suffix;
    int version = 0;
    int largestWheel = 0;
    int themes = 1;
    // Replaces the recipe of the very last level, the hundredth of the highest difficulty.
    std::optional<Recipe> finale = std::nullopt;
};

// The first five chapters hold 35 levels together, and each later one holds 15. Section ids and
// chapter ends both follow from this, so a change here moves levels between chapters.
int chapterLength(int chapter) { return chapter <= 3 ? 5 : chapter <= 5 ? 10 : 15; }

/// The version sets the tables of one language apart.
PuzzleMaker makerFor(const Workshop& workshop, int version) {
    // The product exceeds 32 bits for versions written as dates. Unsigned arithmetic wraps, so the
    // seed is still the same on each run.
    return {workshop.lexicon, workshop.seed + static_cast<std::uint32_t>(version) * 7919U};
}

void report(const std::string& table, const std::vector<Puzzle>& puzzles, const Lexicon& lexicon) {
    // A rank belongs to a single word, so the map's size counts different words, and the
    // descending order puts the rarest first. The lookup is not checked for null: PuzzleMaker
    // fails on an answer that is not an everyday word before the puzzle gets here.
    std::map<int, Word, std::greater<>> byRank;
    for (const auto& puzzle : puzzles)
        for (const auto& answer : puzzle.answers) byRank[lexicon.findEveryday(answer)->rank] = answer;
    std::cout << table << ": " << puzzles.size() << " levels, " << byRank.size() << " different words; the rarest:";
    std::size_t shown = 0;
    for (auto at = byRank.begin(); at != byRank.end() && shown++ < kRarestShown; ++at)
        std::cout << ' ' << toUtf8(at->second);
    std::cout << std::endl;
}

Puzzle makeHandPicked(PuzzleMaker& maker, const std::vector<std::string>& line) {
    std::vector<Word> answers;
    for (const auto& entry : line) answers.push_back(toWord(entry));
    return maker.make(answers);
}

void addNormalLevel(TableFiles& files, const Progression& table, int id, int number, const Puzzle& puzzle) {
    auto row = sectionRowOf(id, puzzle);
    row.VersionID = table.version;
    row.ChapterID = chapterOfSection(id);
    row.SectionIndex = indexOfSection(id);
    row.Name = number;
    // Themes go round by chapter: chapters 1 to 4 get themes 1 to 4, and chapter 5 gets 1 again.
    // Where lastHasTheme is false, the table's final level is left without one.
    if (number < table.levels || table.lastHasTheme) row.ThemeID = (row.ChapterID - 1) % kLevelThemes + 1;
    // Only the level that closes a chapter carries a reward and a slot range.
    if (row.SectionIndex == chapterLength(row.ChapterID)) {
        row.FirstReward = {{"coin", 0}};
        row.TigerRandomRange = row.ChapterID == 1 ? table.firstSlotRange : table.laterSlotRange;
    }
    files.add("TableNormalModeSection" + table.suffix, row);
    files.add("TableCrossSection" + std::to_string(crossSectionTableNumber(id)) + table.suffix, gridRowOf(id, puzzle));
}

/// `sequel` holds the levels that the player goes on to when this table ends.
std::vector<Puzzle> addProgression(const Workshop& workshop, const Progression& table,
                                   std::span<const Puzzle> sequel = {}) {
    const auto opening = readList(workshop.lists + "/" + table.opening);
    auto maker = makerFor(workshop, table.version);
    // This must come before the first puzzle is made, or an early level could take a wheel of the
    // sequel.
    for (const auto& puzzle : sequel) maker.avoid(puzzle.letters);
    std::vector<Puzzle> puzzles;
    int chapter = 1;
    int index = 1;
    for (int number = 1; number <= table.levels; ++number) {
        const bool endsChapter = index == chapterLength(chapter);
        // The lines of the opening list supply the first levels, one each, and recipes take over
        // after them. The hand-picked ones go through the same maker, so later levels steer away
        // from their words too.
        puzzles.push_back(number <= std::ssize(opening) ? makeHandPicked(maker, opening[number - 1])
                                                        : maker.make(normalRecipe(number, endsChapter, table.hurry)));
        addNormalLevel(workshop.files, table, normalSectionId(chapter, index), number, puzzles.back());
        // Moves to the next chapter after its last level: from chapter 3, index 5 to chapter 4,
        // index 1.
        chapter += endsChapter ? 1 : 0;
        index = endsChapter ? 1 : index + 1;
    }
    report("Levels " + table.suffix, puzzles, workshop.lexicon);
    return puzzles;
}

void addChapters(TableFiles& files, const std::string& suffix, int lastId) {
    for (int chapter = 1; chapter <= chapterOfSection(lastId); ++chapter) {
        ChapterRow row{chapter, "Chapter " + std::to_string(chapter), {}};
        // The id limit can cut the last chapter short. It relies on ids that rise with chapter and
        // index.
        for (int index = 1; index <= chapterLength(chapter) && normalSectionId(chapter, index) <= lastId; ++index)
            row.SectionIDs.push_back(normalSectionId(chapter, index));
        files.add("TableNormalModeChapter" + suffix, row);
    }
}

void addChallenge(const Workshop& workshop, const Challenge& table) {
    auto maker = makerFor(workshop, table.version);
    std::vector<Puzzle> puzzles;
    for (int difficulty = 1; difficulty <= std::ssize(kChallengeCoins); ++difficulty) {
        ChapterRow chapter{difficulty, "Chapter " + std::to_string(difficulty), {}};
        for (int index = 1; index <= kLevelsPerDifficulty; ++index) {
            const bool isFinale =
                table.finale && difficulty == std::ssize(kChallengeCoins) && index == kLevelsPerDifficulty;
            // The puzzle is stored first because the lines below read it back and take the level's
            // name from the count. Names run on through the difficulties: the first level of
            // difficulty 2 is 101.
            puzzles.push_back(
                maker.make(isFinale ? *table.finale : challengeRecipe(difficulty, index, table.largestWheel)));
            auto row = sectionRowOf(challengeSectionId(difficulty, index), puzzles.back());
            row.VersionID = table.version;
            row.ChapterID = difficulty;
            row.SectionIndex = index;
            row.Name = static_cast<int>(puzzles.size());
            // With one theme this is always 1; with four it runs 1, 2, 3, 4 and starts again.
            row.ThemeID = (index - 1) % table.themes + 1;
            row.FirstReward = {{"coin", kChallengeCoins[difficulty - 1]}};
            workshop.files.add("TableChallengeModeSection" + table.suffix, row);
            workshop.files.add("TableChallengeCrossSection" + table.suffix, gridRowOf(row.ID, puzzles.back()));
            chapter.SectionIDs.push_back(row.ID);
        }
        workshop.files.add("TableChallengeModeChapter" + table.suffix, chapter);
    }
    report("Challenge " + table.suffix, puzzles, workshop.lexicon);
}

void addTutorial(TableFiles& files, const std::string& suffix, const std::vector<HowToPlayRow>& steps) {
    for (const auto& step : steps) files.add("TableHowToPlay" + suffix, step);
}

}  // namespace

void addEnglishTables(const Workshop& workshop) {
    // The main table has to be made first, since the two shorter ones receive part of it as their
    // sequel.
    const auto main =
        addProgression(workshop, {.suffix = "EN", .levels = 3470, .version = 20180627, .lastHasTheme = false});
    // A wheel that comes back after this many levels is long forgotten.
    constexpr std::size_t kRemembered = 400;
    // A table of 30 levels leads on to level 31 of the main one, so the wheels of levels 31 to 430
    // are avoided. The main table must hold at least table.levels + kRemembered levels for subspan
    // to be valid.
    for (const Progression& table : {Progression{"NewEN", 30, 20200528, "opening-new.txt"},
                                     Progression{"New31EN", 100, 20200615, "opening-new31.txt"}})
        addProgression(workshop, table, std::span(main).subspan(table.levels, kRemembered));
    addChapters(workshop.files, "EN", normalSectionId(203, 15));
    addChallenge(workshop, {.suffix = "EN", .version = 20180515, .largestWheel = 8});
    addDatedChallenges(workshop);
    addTutorial(workshop.files, "EN",
                {{1, 100101, {1}, 1},
                 {2, 100103, {2}, 1},
                 {3, 100105, {5, 6}, 1},
                 {4, 100304, {8}, 0},
                 {5, 100403, {3}, 1},
                 {6, 100407, {7}, 1}});
}

void addFrenchTables(const Workshop& workshop) {
    addProgression(workshop, {.suffix = "FR", .levels = 2100, .version = 20180518});
    // The 2100 levels end here: 35 in chapters 1 to 5, 2055 in the next 137 chapters, and 10 in
    // chapter 143.
    addChapters(workshop.files, "FR", normalSectionId(143, 10));
    addChallenge(workshop, {.suffix = "FR",
                            .version = 20180427,
                            .largestWheel = 7,
                            .themes = kLevelThemes,
                            .finale = frenchFinaleRecipe()});
    addTutorial(
        workshop.files, "FR",
        {{1, 100101, {1}, 1}, {2, 100103, {2}, 1}, {3, 100304, {8}, 0}, {4, 100305, {5, 6}, 1}, {5, 100403, {3}, 1}});
}

// German has its own hurry and slot ranges and gets no challenge tables.
void addGermanTables(const Workshop& workshop) {
    addProgression(workshop, {.suffix = "GE",
                              .levels = 500,
                              .version = 20180302,
                              .hurry = 2,
                              .firstSlotRange = {40, 60},
                              .laterSlotRange = {20, 40}});
    addChapters(workshop.files, "GE", normalSectionId(39, 15));
    addTutorial(
        workshop.files, "GE",
        {{1, 100101, {1}, 1}, {2, 100103, {2}, 1}, {3, 100205, {4}, 0}, {4, 100305, {5, 6}, 1}, {5, 100403, {3}, 1}});
}

}  // namespace qm::levels
