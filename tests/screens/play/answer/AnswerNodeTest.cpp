/*
 * Plays real levels through the driver and checks that the answer grid, the save, the coins and
 * the dialogs agree. A test puts saved values if it needs them, enters a level, and then feeds
 * words by swipe, by playWord or straight to the area's checkAnswer. It reads the outcome from the
 * grid's snapshot, the journal, the widgets or the save. Grid, HUD and save belong to the running
 * game, so a switch of level changes what the helpers see.
 */
#include "data/TableConstant.h"
#include "data/levels/SectionId.h"
#include "engine/scene/Director.h"
#include "flow/GamingManager.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/answer/AnswerArea.h"
#include "screens/play/answer/GridModel.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// M E A T    The extra word is TEA.
// A
// T E A M
constexpr int kLevel5 = 100105;
/// The first level that may hide a cash box.
constexpr int kLevel6 = 100201;

class AnswerNodeTest : public LevelTest {
protected:
    // Asks for the level without enter's wait and clearing of the journal; the tests use it where
    // the win dialog comes next instead of play.
    void request(int sectionID) {
        const LevelIDs level{.chapterID = chapterOfSection(sectionID), .sectionID = sectionID};
        run("session", {{"kind", "kGaming"}, {"args", level.toArgs()}});
    }

    /// Also waits out whatever the HUD presents.
    void enter(int sectionID) {
        enterLevel(sectionID);
        wait(4);
        clearJournal();
    }

    // Dereferences without a check, so a level must be running. Fetch it anew after a switch,
    // because the next level has its own area.
    static AnswerArea& area() { return *currentAnswerArea(); }
    static SaveManager& save() { return SaveManager::getInstance(); }

    void find(std::initializer_list<const char*> words) {
        for (const char* word : words) playWord(word);
    }

    // Ends only because each checkAnswer takes its word out of the words left; a refused word
    // would come back for ever.
    void solve() {
        while (const auto word = area().getAnswerFromLeft()) area().checkAnswer(*word);
    }

    void tapCell(GridCell cell) { tap("DesktopLayer", "cell_" + cellKeyOf(cell) + "/Image_alpha"); }

    void target(GridCell cell) {
        // The mask must be up before the tap: without it, a tap on a cell asks for the words found
        // there.
        currentHud()->showSuperHintMask();
        tapCell(cell);
        wait(0.8);
    }

    /// A character a cell, in the grid's order: '.' hidden, '?' hinted, or the letter.
    static std::string picture() {
        // Cells come word by word and a crossing is listed once: level 5 gives M, A, T, then the
        // E, A, T of MEAT, then the E, A, M of TEAM.
        std::string text;
        for (const auto& cell : area().snapshot().cells) {
            text += cell.state == CellState::kShow ? cell.letter : cell.state == CellState::kHint ? "?" : ".";
        }
        return text;
    }

    std::optional<GridCell> cashBoxCell() {
        for (const auto& cell : area().snapshot().cells) {
            const GridCell place{cell.column, cell.row};
            if (isVisible("DesktopLayer", "cell_" + cellKeyOf(place) + "/moneyReward")) return place;
        }
        return std::nullopt;
    }
};

TEST_F(AnswerNodeTest, WordsHintsAndTheLastSavedComboSurviveARestart) {
    enter(kLevel5);
    find({"MAT", "TEA", "MAT", "TEA", "AM", "TAEM"});
    target({3, 0});
    EXPECT_THAT(journalOf("toast", "text"),
                ElementsAre(lang("LANG_WORD_HAS_ALREADY_FOUND"), lang("LANG_WORD_HAS_ALREADY_FOUND"),
                            lang("LANG_WORD_LENGTH_NOT_MATCH")));
    EXPECT_THAT(journalOf("sound", "file"), Contains("error.mp3").Times(1));
    quit();

    enter(kLevel5);
    EXPECT_EQ(picture(), "MAT..?...");
    EXPECT_EQ(area().checkAnswer("TEA"), CheckResult::kExtraExist);
    find({"TEAM"});
    // TEAM is the only new word since the restart, so 2 means that the count went on from a saved
    // 1, which the wrong TAEM had not wiped.
    EXPECT_EQ(saved("curSectionComboCorrectNum"), "2");
}

TEST_F(AnswerNodeTest, AFilledWordIsCompletedByAWordOrAHintButNotByTheBomb) {
    // Hidden remain the M at 0_0, the T at 0_2 and the M at 3_2, so MEAT lacks only its M.
    put({{"_tCurAnswersWordsLetterStates", R"({"0_1","1_0","2_0","3_0","1_2","2_2"})"}});
    enter(kLevel5);
    // {0, 1} lies on MAT alone. Revealing its M and T also fills the last gap of MEAT, which still
    // stays among the words left.
    ASSERT_TRUE(area().getBombPosition({0, 1}));
    EXPECT_EQ(area().showAnswer(), CheckResult::kCorrect);
    EXPECT_FALSE(area().canShowAnswer());
    EXPECT_THAT(area().snapshot().left, ElementsAre("MEAT", "TEAM"));

    // The M at 3_2 is the last hidden cell, so the hint after it gives nullopt. The level is then
    // won although nobody entered MEAT.
    EXPECT_EQ(area().hintNextLetter(), "M");
    EXPECT_THAT(area().snapshot().left, ElementsAre("MEAT"));
    EXPECT_EQ(area().hintNextLetter(), std::nullopt);
    waitFor("GameWinDialog");
}

TEST_F(AnswerNodeTest, ACompletedWordCountsBeforeTheOneThatFilledIt) {
    // MAT lacks only the M that it shares with MEAT, so one swipe completes both words and raises
    // the combo by two.
    put({{"_tCurAnswersWordsLetterStates", R"({"0_1","0_2"})"}});
    enter(kLevel5);
    swipe("MEAT");
    EXPECT_THAT(save()._tCurAnswersWords, ElementsAre("MAT", "MEAT"));
    EXPECT_EQ(save()._nCurSectionComboCorrectNum, 2);
}

TEST_F(AnswerNodeTest, TheClearPaysTheExtraWordsOnceEvenIfThePlayerLeavesBeforeTheResult) {
    enter(kLevel5);
    find({"TEA"});
    const double coins = balance("coin");
    solve();
    // Stops in the first frame in which the coins change, while the result is still to come. The
    // limit keeps a clear that never pays from hanging the test.
    for (int frame = 0; frame < 900 && balance("coin") == coins; ++frame) driver().frame();
    ASSERT_FALSE(isOpen("GameWinDialog"));
    quit();

    startAtHome();
    request(kLevel5);
    waitFor("GameWinDialog");
    EXPECT_EQ(balance("coin"), coins + ExtraWordsRewardCoinCount);
    EXPECT_THAT(events("AFB"), Contains("word_lv1").Times(1));
    EXPECT_EQ(saved("sectionID"), std::to_string(kLevel6));
    EXPECT_THAT(save()._tCurAnswersWords, IsEmpty());
    EXPECT_FALSE(save().isExtraBonusPaid(kLevel5));
}

TEST_F(AnswerNodeTest, AReplayNeitherShowsNorTouchesTheProgressOfTheNewestLevel) {
    // ACT is no answer of level 5, so it reveals nothing there and serves as a mark that the
    // replay would overwrite if it saved its own words.
    put({{"_tCurAnswersWords", R"({"ACT"})"}});
    enter(kLevel5);
    enter(kFirstSectionId);
    EXPECT_EQ(picture(), ".....");
    solve();
    waitFor("GameWinDialog");
    EXPECT_THAT(save()._tCurAnswersWords, ElementsAre("ACT"));
    EXPECT_EQ(saved("sectionID"), std::to_string(kLevel5));
}

TEST_F(AnswerNodeTest, TheAreaOfALevelThatWasLeftDoesNothingToTheNext) {
    // The extra word lands during the switch.
    enter(kLevel5);
    area().checkAnswer("TEA");
    solve();
    wait(0.6);
    enter(kLevel6);

    EXPECT_FALSE(isOpen("GameWinDialog"));
    EXPECT_EQ(area().snapshot().extra, currentSection()->ExtraWords);
    EXPECT_EQ(save()._tCurSectionExtraWordsIndexes.indexes.size(), currentSection()->ExtraWords.size());
    EXPECT_EQ(save()._nCurExtraWordsCollectNum, 0);
}

TEST_F(AnswerNodeTest, ACashBoxThatTurnsDuringASwitchDoesNotOpenOverTheNextLevel) {
    enter(kLevel6);
    const GridCell box = cashBoxCell().value();
    // The rows are LAKE and LEAK, and between them lies the L of ELK.
    area().checkAnswer(box.row == 0 ? "LAKE" : box.row == 2 ? "LEAK" : "ELK");
    // Letters turn 0.1 s apart, so a box at column 2 of LAKE needs 0.22 + 0.2 = 0.42 s. In ELK
    // only the L can hold the box, with one letter before it.
    const int lettersBefore = box.row == 1 ? 1 : box.column;
    wait(0.22 + 0.1 * lettersBefore);
    enterLevel(kLevel6 + 1);
    EXPECT_THAT(events("AFB"), Not(Contains("box_open")));
}

TEST_F(AnswerNodeTest, TheCashBoxHoldsTheLevelUntilItsDialogLeavesInWhateverWay) {
    enter(kLevel6);
    ASSERT_TRUE(cashBoxCell());
    solve();
    waitFor("WordReward");
    wait(8);
    EXPECT_FALSE(isOpen("GameWinDialog"));

    // Leaving for the main scene takes the dialog away without a press of its buttons, and the win
    // must still come on return.
    run("session", {{"kind", "kMain"}});
    waitFor("LoginTopEntry");
    request(kLevel6);
    waitFor("GameWinDialog");
}

TEST_F(AnswerNodeTest, RandomHintsComeToTheCashBoxLastAndLoseIt) {
    enter(kLevel6);
    const std::optional<GridCell> box = cashBoxCell();
    ASSERT_TRUE(box);
    while (std::ranges::count(picture(), '.') > 1) area().hintNextLetter();
    wait(3);
    EXPECT_EQ(cashBoxCell(), box);

    area().hintNextLetter();
    waitFor("GameWinDialog");
    EXPECT_THAT(events("AFB"), Not(Contains("box_open")));
}

TEST_F(AnswerNodeTest, TheTargetChargesOnlyForAHiddenCellAndOpensItsCashBox) {
    enter(kLevel6);
    save().pointToolCount = 0;
    const double coins = balance("coin");
    const GridCell box = cashBoxCell().value();
    const GridCell other = box == GridCell{0, 0} ? GridCell{1, 0} : GridCell{0, 0};
    target(other);
    // The cell is already hinted, so the second tap costs nothing and leaves PointDialog open for
    // the box.
    target(other);
    EXPECT_EQ(balance("coin"), coins - pointCostCoin);

    ASSERT_TRUE(isOpen("PointDialog"));
    tapCell(box);
    EXPECT_TRUE(isOpen("WordReward"));
}

TEST_F(AnswerNodeTest, AThemeWithANarrowMarginEnlargesTheGridButKeepsItBelowTheTopBar) {
    enter(104712);
    GamingManager::getInstance().setCurThemeID(1);
    const float wideScale = area().getNodePosition().scale;
    GamingManager::getInstance().setCurThemeID(3);
    EXPECT_GT(area().getNodePosition().scale, wideScale);

    for (const auto& cell : area().snapshot().cells) {
        const Value box = widget("DesktopLayer", "cell_" + cellKeyOf({cell.column, cell.row}) + "/Sprite_bg")["box"];
        EXPECT_LT(box[2].asFloat() + box[4].asFloat(), getWinSize().height - 100);
    }
}

TEST_F(AnswerNodeTest, HelpIsOfferedAfterTenWrongWordsOfAFittingLength) {
    enter(kLevel5);
    for (int tries = 0; tries < 9; ++tries) area().checkAnswer("TAEM");
    // AM has no fitting length and does not count, so the tries stand at nine until the next TAEM.
    area().checkAnswer("AM");
    EXPECT_FALSE(isVisible("DesktopUILayer", "Button_libao"));
    area().checkAnswer("TAEM");
    EXPECT_TRUE(isVisible("DesktopUILayer", "Button_libao"));
}

TEST_F(AnswerNodeTest, HelpIsOfferedAMinuteAfterTheLastWordFound) {
    enter(kLevel5);
    // MAT restarts the minute: 58 + 1 = 59 s after it the button is still hidden, though more than
    // 100 s have passed since entry. Three more make 62.
    run("clock", {{"add", 50}});
    swipe("MAT");
    run("clock", {{"add", 58}});
    wait(1);
    EXPECT_FALSE(isVisible("DesktopUILayer", "Button_libao"));
    wait(3);
    EXPECT_TRUE(isVisible("DesktopUILayer", "Button_libao"));
}

TEST_F(AnswerNodeTest, TheGiftsRevealDistinctCellsOrAWord) {
    enter(kLevel5);
    EXPECT_THAT(area().getHintLetterPosition(2), IsEmpty());
    const std::optional<GiftWord> gift = area().getHideWordPosition();
    ASSERT_TRUE(gift);
    EXPECT_THAT(area().snapshot().left, Not(Contains(gift->word)));

    while (!area().isAllWordsShown()) {
        const auto hidden = std::ranges::count(picture(), '.');
        EXPECT_EQ(area().getHintLetterPosition(3).size(), 3);
        // If the gift was MAT, the hidden cells go 6, 3, 0. ASSERT leaves the test when a round
        // reveals too few, since the loop might otherwise never end.
        ASSERT_EQ(std::ranges::count(picture(), '.'), std::max<long>(hidden - 3, 0));
    }
    EXPECT_THAT(area().getHintLetterPosition(1), IsEmpty());
}

TEST_F(AnswerNodeTest, TwoFoundWordsAtACellAreOfferedOnceTheDictionaryIsUnlocked) {
    enter(kLevel5);
    find({"MAT", "MEAT"});
    tapCell({0, 0});
    EXPECT_FALSE(isOpen("EitherLookupDialog"));

    save()._nSectionID = TableConstant::CONST_DICTIONARY_UNLOCK_SECTION_ID;
    // {0, 2} lies on MAT and TEAM, but TEAM is not found yet, so there is no choice to offer.
    tapCell({0, 2});
    EXPECT_FALSE(isOpen("EitherLookupDialog"));
    tapCell({0, 0});
    wait(0.5);
    EXPECT_EQ(textOf("EitherLookupDialog", "Button_01"), "MAT");
    EXPECT_EQ(textOf("EitherLookupDialog", "Button_02"), "MEAT");
    tap("EitherLookupDialog", "Button_02");
    wait(0.5);
    EXPECT_FALSE(isOpen("EitherLookupDialog"));
}

}  // namespace
}  // namespace qm
