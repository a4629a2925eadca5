/*
 * Turns the pages of the tutorial and checks which panel stands in the middle of the screen. The
 * pages depend on the language or on a list given when the dialog opens, the pictures on the saved
 * theme and the language. Language and theme must therefore be set before the game starts or the
 * dialog opens.
 */
#include "player/save/SaveManager.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

constexpr char kTutorial[] = "HowToPlayDialog";

class HowToPlayDialogTest : public GameTest {
protected:
    bool isOnShow(const std::string& panel) {
        // The box holds x, y, width and height, counted from 1. A panel is on show if its centre,
        // x plus half the width, is within one unit of 384.
        const Value box = widget(kTutorial, panel)["box"];
        return std::abs(box[1].asNumber() + box[3].asNumber() / 2 - 384) < 1;
    }
};

TEST_F(HowToPlayDialogTest, FrenchLeavesOutAPageAndCountsTheOpening) {
    options.game.language = DeviceLanguage::kFrench;
    startAtHome();
    open("SettingDialog2");
    EXPECT_FALSE(isVisible("SettingDialog2", "Button_ys"));
    tap("SettingDialog2", "Button_how_to_play");
    wait(0.5);
    // One page is left out, so six turns from the first page already reach Panel_8.
    for (int turn = 0; turn < 6; ++turn) tap(kTutorial, "Button_right2");
    wait(0.5);

    EXPECT_TRUE(isOnShow("Panel_8"));
    EXPECT_EQ(saved("curHowIDFR"), "2");
    tap(kTutorial, "Button_close1");
    wait(0.5);
    EXPECT_FALSE(isOpen(kTutorial));
}

TEST_F(HowToPlayDialogTest, ListedPagesComeInTheirOrderAndASwipeTurnsThem) {
    startAtHome();
    // The unknown page 99 and the second 6 are dropped, which leaves 6 and then 5. That makes 5
    // the last page, with a close button and no way further.
    open(kTutorial, {{"pagesIndexes", Table::list({6, 99, 5, 6})}});
    EXPECT_TRUE(isOnShow("Panel_6"));
    EXPECT_FALSE(isVisible(kTutorial, "Button_left"));

    // The finger goes left from 620 to 140, with a short move first, as a real swipe has.
    for (const auto& [phase, x] : {std::pair{"began", 620}, {"moved", 580}, {"moved", 140}, {"ended", 140}})
        run("touch", {{"phase", phase}, {"x", x}, {"y", 760}});
    wait(0.5);
    EXPECT_TRUE(isOnShow("Panel_5"));
    EXPECT_TRUE(isVisible(kTutorial, "Button_close1"));
    EXPECT_FALSE(isVisible(kTutorial, "Button_right2"));
}

TEST_F(HowToPlayDialogTest, TheArtFollowsThemeAndLanguage) {
    options.game.language = DeviceLanguage::kGerman;
    startAtHome();
    for (const auto& [theme, art] : {std::pair{1, "1"}, {3, "2"}, {9, "9"}, {14, "14"}}) {
        // Saved before each opening, because the dialog chooses its pictures as it is built. Theme
        // 3 shares the art numbered 2.
        SaveManager::getInstance().saveCurThemeID(theme);
        open(kTutorial);
        EXPECT_EQ(widget(kTutorial, "Panel_2/Sprite")["frame"],
                  std::string("HowToPlayDialogViewRes1/background_it_gets_harder_GE_") + art + ".png");
        tap(kTutorial, "Button_close");
        wait(0.5);
    }
}

}  // namespace
}  // namespace qm
