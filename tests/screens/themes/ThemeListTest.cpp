/*
 * Exercises the theme list, the purchase dialog and theme downloads from inside a running level. A
 * chosen theme takes effect behind a curtain, so tests wait kCurtainSeconds before they expect
 * curThemeID or the log to have changed. Entries are addressed by theme ID through part and entry,
 * and both need the list to be on screen. The log records tell a real selection or purchase from a
 * tap that was ignored.
 */
#include "ThemeTest.h"
#include "data/themes/TableThemesInfo.h"
#include "driver/Probes.h"
#include "engine/widgets/ScrollView.h"
#include "player/save/SaveManager.h"
#include "screens/themes/ThemeGuideViews.h"
#include "screens/themes/ThemeSelectItemNode.h"
#include "support/Zip.h"
#include "ui/ResManager.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kList = "ThemeSelectDialog";
constexpr const char* kPurchase = "ThemePurchaseDetailDialog";

class ThemeListTest : public ThemeTest {
protected:
    static std::string part(int themeID, const char* name) { return fmt::format("theme_{}/{}", themeID, name); }
    static ThemeSelectItemNode& entry(int themeID) {
        return *findScreen(kList)->find<ThemeSelectItemNode>(fmt::format("theme_{}", themeID));
    }

    // The short wait matters: a tap that comes right after opening selects nothing, as the test of
    // hasty taps shows.
    void openList() {
        open(kList);
        wait(0.2);
    }

    void tapTheme(int themeID) {
        ScrollView& scroll = *findScreen(kList)->find<ScrollView>("ScrollView_theme");
        // Positions grow upwards while the offset counts from the top. With an inner height of
        // 2000 and an entry at y 1200, the entry lies 800 below the top, so an offset of 500
        // leaves it 300 below the top of the view.
        scroll.scrollToOffset(scroll.getInnerContainerSize().height - entry(themeID).getPosition().y - 300);
        tap(kList, part(themeID, "Button_theme_2"));
    }
};

TEST_F(ThemeListTest, ListsAllThemesByPriorityWithBadgesOnThoseNotOwned) {
    // Theme 10 is put in the save as owned before the start, so it is not among the four that
    // carry a badge below.
    put({{"themesIDsGot", "{10}"}});
    startInLevel();
    openList();

    // Starts above any real position so that the first entry passes; from then on each entry must
    // lie strictly lower than the one before it.
    float above = 1e9f;
    for (const int id : {1, 15, 16, 2, 14, 4, 3, 12, 8, 9, 7, 13, 6, 10, 5, 11}) {
        EXPECT_LT(entry(id).getPosition().y, above) << id;
        above = entry(id).getPosition().y;
        EXPECT_EQ(isVisible(kList, part(id, "Theme_jiaobiao02")), id == 5 || id == 6 || id == 7 || id == 13) << id;
    }
    EXPECT_EQ(textOf(kList, part(12, "Button_theme_2")), "Winter's Tale");
    // The marker sits level with theme 1, the current theme at the start.
    EXPECT_EQ(findScreen(kList)->find("Sprite_selected")->getPosition().y, entry(1).getPosition().y);
}

TEST_F(ThemeListTest, ASwitchHappensBehindTheCurtainAndTakesListAndSettingsAway) {
    startInLevel();
    open("SettingDialog2");
    tap("SettingDialog2", "Button_theme");
    wait(0.7);
    ASSERT_TRUE(isOpen(kList));

    tapTheme(11);
    // Right after the tap the old theme is still saved; the change is made only during the
    // curtain.
    EXPECT_EQ(saved("curThemeID"), "1");
    wait(kCurtainSeconds);

    EXPECT_EQ(saved("curThemeID"), "11");
    EXPECT_THAT(logRecords(), ElementsAre(isRecord("SelectTheme", ",11,")));
    EXPECT_THAT(journalOf("sound", "file"), Contains("gaming_theme11_1.mp3"));
    EXPECT_TRUE(state()["dialogs"].asTable().items().empty());
    EXPECT_FALSE(isOpen("TranslateLayer"));
}

TEST_F(ThemeListTest, InAChallengeTheSwitchTakesThatModesSettingsAway) {
    startInLevel();
    // Mode 2 starts a challenge in place of the level, and there the theme button is in
    // SettingDialog3 and not in SettingDialog2.
    run("session", {{"kind", "kGaming"},
                    {"args", Table{{"mode", 2}, {"chapterID", 20171027}, {"sectionID", 204901}, {"dated", true}}}});
    wait(5);
    open("SettingDialog3");
    tap("SettingDialog3", "Button_theme");
    wait(0.7);
    tapTheme(15);
    wait(kCurtainSeconds);

    EXPECT_EQ(saved("curThemeID"), "15");
    EXPECT_TRUE(state()["dialogs"].asTable().items().empty());
}

TEST_F(ThemeListTest, HastyTapsTheCurrentThemeLockedThemesAndDragsSelectNothing) {
    startInLevel();
    // Taking 16 off the unlocked list gives the test its locked theme, whose Sprite_lock is
    // checked below.
    std::erase(SaveManager::getInstance()._tUnlockedThemeIDs, 16);
    // Skips openList and its wait on purpose, so that the next tap comes too early to count.
    open(kList);
    tapTheme(15);
    wait(1);
    tapTheme(1);
    tapTheme(16);
    // Emptied here so that the button1.mp3 found later must come from the drag: the touch still
    // sounds, yet selects nothing.
    clearJournal();
    const Vec2 start = entry(15).getWorldPosition();
    run("touch", {{"phase", "began"}, {"x", start.x}, {"y", start.y}});
    run("touch", {{"phase", "moved"}, {"x", start.x + 20}, {"y", start.y}});
    run("touch", {{"phase", "ended"}, {"x", start.x + 20}, {"y", start.y}});
    wait(kCurtainSeconds);

    EXPECT_THAT(logRecords(), IsEmpty());
    EXPECT_THAT(journalOf("sound", "file"), Contains("button1.mp3"));
    EXPECT_TRUE(isVisible(kList, part(16, "Sprite_lock")));
    // A proper tap on the same entry works, so the refusals above did not leave the list stuck.
    tapTheme(15);
    wait(kCurtainSeconds);
    EXPECT_EQ(saved("curThemeID"), "15");
}

TEST_F(ThemeListTest, APurchaseChargesOnceAndTheThemeIsOwnedForGood) {
    startInLevel(2000);
    openList();
    tapTheme(6);
    wait(0.5);
    // The button carries the price that is really charged, 1000, padded with spaces; the 1500 in
    // coin_text is not what the player pays.
    EXPECT_EQ(textOf(kPurchase, "Button_coin"), "     1000");
    EXPECT_EQ(textOf(kPurchase, "coin_text"), "1500");

    tap(kPurchase, "Button_coin");
    // The second tap comes before the purchase has played out. Charged once, 2000 coins become
    // 1000; charged twice, they would become 0.
    tap(kPurchase, "Button_coin");
    wait(kCurtainSeconds);

    EXPECT_EQ(balance("coin"), 1000);
    EXPECT_EQ(saved("curThemeID"), "6");
    // ElementsAre demands exactly these three records in this order: coins spent, theme bought,
    // theme selected.
    EXPECT_THAT(logRecords(), ElementsAre(isRecord("CostCoin", ",100101,buyTheme,1000"),
                                          isRecord("BuyTheme", ",6,1000"), isRecord("SelectTheme", ",6,")));
    EXPECT_TRUE(state()["dialogs"].asTable().items().empty());

    // A fresh start reads the save again, so the missing badge and the balance of 1000 show that
    // both were stored.
    quit();
    startAtHome();
    openList();
    EXPECT_FALSE(isVisible(kList, part(6, "Theme_jiaobiao02")));
    EXPECT_EQ(balance("coin"), 1000);
}

TEST_F(ThemeListTest, TooFewCoinsBuyNothingAndAGiftIsNotForSale) {
    startInLevel(1499);
    open(kPurchase, {{"id", 5}});
    EXPECT_FALSE(isVisible(kPurchase, "Theme_line_02"));
    tap(kPurchase, "Button_coin");
    wait(1);
    EXPECT_EQ(balance("coin"), 1499);
    EXPECT_FALSE(SaveManager::getInstance().isThemeGot(5));
    tap(kPurchase, "Button_close");
    wait(0.5);

    // Theme 7 has no coin button at all; its text names day 63 instead of a price.
    open(kPurchase, {{"id", 7}});
    EXPECT_FALSE(isVisible(kPurchase, "Button_coin"));
    EXPECT_THAT(textOf(kPurchase, "Text_desc"), HasSubstr("day 63"));
}

TEST_F(ThemeListTest, AFailedDownloadIsOfferedAgain) {
    startInLevel();
    openList();
    // No file is served yet, so the download fails: the loading image shows at first, and the
    // download button is back 0.2 seconds later.
    entry(15).startDownload();
    EXPECT_TRUE(isVisible(kList, part(15, "Image_loading")));
    wait(0.2);
    EXPECT_TRUE(isVisible(kList, part(15, "Button_download")));

    // With the archive now served, the same tap that would select an owned theme fetches it
    // instead, which is why no SelectTheme record is expected at the end.
    sandbox().serveFile("/tessel/android/theme/theme15.zip", makeZip({{"Pack15.png", "pixels"}}));
    tapTheme(15);
    wait(0.2);
    EXPECT_FALSE(isVisible(kList, part(15, "Button_download")));
    EXPECT_FALSE(isVisible(kList, part(15, "Image_loading")));
    EXPECT_THAT(logRecords(), IsEmpty());
}

// What is missing is a fault, which fails the test.
TEST_F(ThemeListTest, EveryThemeHasItsPicturesAndEffects) {
    startInLevel();
    // The sheets must be loaded before the loop, which looks up button pictures by their frame
    // names.
    for (const char* sheets : {"SettingDialog2ViewRes", "SettingDialog3ViewRes", "ThemeSelectDialogViewRes"}) {
        ResManager::getInstance().addFramesAndTextures(sheets);
    }
    for (const ThemeInfo& theme : TableThemesInfo::rows()) {
        open(kPurchase, {{"id", theme.ID}});
        open("ThemeBeGivenDialog", {{"themeID", theme.ID}});
        for (const std::string& frame :
             {theme.ButtonDisableRes(), theme.SettingDialog2ButtonNormalRes(), theme.SettingDialog2ButtonPressRes(),
              theme.SettingDialog3ButtonNormalRes(), theme.SettingDialog3ButtonPressRes()}) {
            // Building the image is the whole check; the temporary is dropped at once.
            ImageView{frame};
        }
        for (const char* effect : {"AnswerLetterEffect.csb", "AnswerChallengeLetterEffect.csb",
                                   "AnswerChallengeLetterLimitedLetterEffect.csb"}) {
            // Plays the theme's own clip in each of the three layouts, so a clip absent from just
            // one of them is noticed.
            loadLayout(effect)->getTimeline().play(theme.effectClip());
        }
    }
    // These two views are likewise built only to see that their layouts hold what they look for.
    ThemeSelectGuideDialogViewCsb{{loadLayout("ThemeSelectGuideDialogView.csb").get()}};
    ThemeSelectGuideDetailDialogViewCsb{{loadLayout("ThemeSelectGuideDetailDialogView.csb").get()}};
}

}  // namespace
}  // namespace qm
