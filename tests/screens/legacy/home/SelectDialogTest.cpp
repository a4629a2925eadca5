/*
 * Covers the level list from two sides. The SelectRules tests call the pure functions with
 * hand-made rows and saves, and need no running game. The SelectDialogTest ones open the list in
 * the game, where rows exist only near the current scroll position and closing merely hides the
 * dialog. Tests therefore scroll before they look for a row, and check visibility where they
 * expect the list to be put away.
 */
#include "data/Language.h"
#include "driver/Probes.h"
#include "engine/widgets/ScrollView.h"
#include "player/LevelSelection.h"
#include "player/save/SaveManager.h"
#include "screens/legacy/home/SelectRules.h"
#include "support/game/LevelTest.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using testing::Contains;

constexpr const char* kSelect = "SelectDialog";

// A chapter's count comes from the level before the newest one. With 13 as the newest, level 12 is
// second in chapter 1, which gives 2 of 3, and chapter 2 is still shut. With 21 as the newest,
// chapter 1 stands at 3 of 3 and chapter 2 opens at 0. Only the flag for having passed everything
// lifts chapter 2 from 1 to 2 of 2.
TEST(SelectRules, AChapterStandsByTheLevelBeforeTheNewest) {
    const ChapterRow first{.ID = 1, .SectionIDs = {11, 12, 13}};
    const ChapterRow second{.ID = 2, .SectionIDs = {21, 22}};
    const auto level12 = std::make_shared<const SectionRow>(SectionRow{.ChapterID = 1, .SectionIndex = 2});
    const auto level13 = std::make_shared<const SectionRow>(SectionRow{.ChapterID = 1, .SectionIndex = 3});
    const auto level21 = std::make_shared<const SectionRow>(SectionRow{.ChapterID = 2, .SectionIndex = 1});
    const struct {
        Progress progress;
        ChapterStanding first, second;
    } cases[] = {
        {{false, 11, nullptr}, {true, 0, 3}, {false, {}, 2}}, {{false, 13, level12}, {true, 2, 3}, {false, 0, 2}},
        {{false, 21, level13}, {true, 3, 3}, {true, 0, 2}},   {{false, 22, level21}, {true, 3, 3}, {true, 1, 2}},
        {{true, 22, level21}, {true, 3, 3}, {true, 2, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standingOf(first, c.progress), c.first) << c.progress.newestSectionID;
        EXPECT_EQ(standingOf(second, c.progress), c.second) << c.progress.newestSectionID;
    }
}

TEST(SelectRules, ASpecialLevelLapsesWhenItsLevelIsRewritten) {
    const SectionRow level{.ID = 12, .VersionID = 5, .ChapterID = 1, .AnswersSpecial = {"CAT"}};
    SpecialLevelSave save;
    EXPECT_FALSE(offersSpecialLevel(level, save));
    // The lists are kept by chapter ID, and the versions stand in the order of the section IDs.
    // Level 12 is second in its list, so 5 matches its own version and 4 does not. A save that has
    // the IDs but no versions still offers the level.
    save._ChapterUnlockedSpecialLevelSectionIDs[1] = {11, 12};
    EXPECT_TRUE(offersSpecialLevel(level, save));
    save._ChapterUnlockedSpecialLevelSectionVersion[1] = {1, 5};
    EXPECT_TRUE(offersSpecialLevel(level, save));
    save._ChapterUnlockedSpecialLevelSectionVersion[1] = {9, 4};
    EXPECT_FALSE(offersSpecialLevel(level, save));
}

class SelectDialogTest : public LevelTest {
protected:
    // Looked up anew on each call, so no test holds on to a list across a change of screens.
    ScrollView& list() { return *findScreen(kSelect)->find<ScrollView>("ScrollView_items"); }
    // True only while the row exists, which depends on the scroll position and on which chapter is
    // open.
    bool has(const std::string& row) { return list().findDescendant(row) != nullptr; }

    void tapChapter(int chapterID) {
        tap(kSelect, "chapter_" + std::to_string(chapterID) + "/head/Button_bg_unlock");
        wait(0.6);
    }
};

TEST_F(SelectDialogTest, OpensOneChapterAtATimeAndReplaysALevelForFree) {
    enterLevel(100303);
    const double energy = balance("strength");
    open(kSelect);
    wait(0.6);
    // With 100303 as the newest level, two of the five in chapter 3 are done: these can be
    // replayed, the third can be played, and the fourth is locked.
    EXPECT_EQ(textOf(kSelect, "chapter_3/Text_progress_count"), "2/5");
    EXPECT_TRUE(isVisible(kSelect, "level_100302/Button_retry"));
    EXPECT_TRUE(isVisible(kSelect, "level_100303/Button_play"));
    EXPECT_FALSE(isVisible(kSelect, "level_100304/Button_bg_unlock"));

    // The list opens at the newest level, so it goes to the top to bring the head of chapter 2
    // within reach.
    list().jumpToTop();
    // Opening chapter 2 closes chapter 3. The second tap closes chapter 2 as well, and the third
    // opens it again for the replay.
    tapChapter(2);
    EXPECT_FALSE(has("level_100303"));
    tapChapter(2);
    EXPECT_FALSE(has("level_100201"));
    tapChapter(2);
    tap(kSelect, "level_100202/Button_retry");
    wait(3);
    EXPECT_EQ(level()["id"], 100202);
    // The replay changes the running level but neither the newest one in the save nor the energy.
    EXPECT_EQ(saved("sectionID"), "100303");
    EXPECT_EQ(balance("strength"), energy);

    // Hidden, it lets the level have its touches, and the settings bring it back.
    EXPECT_FALSE(findScreen(kSelect)->isVisible());
    const std::size_t left = wordsLeft().size();
    playWord(wordsLeft().front());
    EXPECT_EQ(wordsLeft().size(), left - 1);
    open("SettingDialog2");
    tap("SettingDialog2", "Button_chapter");
    wait(0.6);
    tap(kSelect, "level_100303/Button_play");
    wait(3);
    EXPECT_EQ(level()["id"], 100303);
    // Choosing a level from the list also puts away the settings it was opened from.
    EXPECT_FALSE(isOpen("SettingDialog2"));
}

TEST_F(SelectDialogTest, ADragScrollsWithoutChoosingAndTheBackKeyHides) {
    startAtHome();
    open(kSelect);
    wait(0.6);
    const float before = list().getOffset();
    const Vec2 start = list().find("level_100101/Button_bg_unlock")->getWorldBoundingBox().center();
    clearJournal();
    touch("began", start);
    // The touch begins on a level's button and moves up by 30, which counts as scrolling. The
    // press still sounds, but the session stays at home.
    touch("moved", start + Vec2{0, 30});
    touch("ended", start + Vec2{0, 30});
    wait(2);
    EXPECT_GT(list().getOffset(), before);
    EXPECT_EQ(state()["session"], "kMain");
    EXPECT_THAT(journalOf("sound", "file"), Contains("button1.mp3"));
    back();
    EXPECT_FALSE(findScreen(kSelect)->isVisible());
}

TEST_F(SelectDialogTest, EveryChapterPassesThroughAFewRows) {
    startAtHome();
    open(kSelect);
    wait(0.6);
    int next = 1;
    // The extra 300 makes the last step reach or pass the end of the list, whatever its length.
    for (float offset = 0; offset < list().getMaxOffset() + 300; offset += 300) {
        list().scrollToOffset(offset);
        // Moves on only when the next chapter in order is present. A chapter that never appears
        // stops the count, and the comparison after the loop fails.
        for (; has("chapter_" + std::to_string(next)); ++next) {
            EXPECT_EQ(textOf(kSelect, "chapter_" + std::to_string(next) + "/head/Text_title"),
                      tableNormalModeChapter().find(next)->Name);
        }
    }
    EXPECT_EQ(next - 1, std::ssize(tableNormalModeChapter().ids()));
    // Rows are reused while scrolling, so their number stays small however many chapters there
    // are.
    EXPECT_LE(list().getInnerContainer()->getChildrenCount(), 11u);
}

TEST_F(SelectDialogTest, ShownAgainItFollowsTheLanguageAndTheProgress) {
    startAtHome();
    open(kSelect);
    tap(kSelect, "Button_close");
    const float english = list().getMaxOffset();
    SaveManager& save = SaveManager::getInstance();
    // The order matters: the language is switched and its save loaded before the progress is
    // written, so that it lands in the German save.
    save.saveCurLanguageInfos("GE", "GE", "GE");
    save.loadSavings();
    save.saveChapterSectionInfos(SectionRef{36, 103615});
    // Shows the hidden dialog again instead of building a new one, so its texts, its length and
    // its position have to be refreshed.
    UIManager::getInstance().showCachedDialogByName(kSelect);
    wait(0.6);
    EXPECT_LT(list().getMaxOffset(), english);
    EXPECT_EQ(textOf(kSelect, "Image_bg/Text_title"), lang("LANG_TITLE_SELECT"));
    EXPECT_EQ(textOf(kSelect, "Text_clear"), lang("LANG_SELECT_CLEAR"));
    EXPECT_FALSE(has("level_100101"));
    tap(kSelect, "level_103615/Button_play");
    waitForLevel();
    EXPECT_EQ(level()["id"], 103615);
}

}  // namespace
}  // namespace qm
