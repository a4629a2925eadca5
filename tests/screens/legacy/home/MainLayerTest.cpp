/*
 * Plays through the older home screen, opened by name over the current one: its start and calendar
 * buttons, its login, its language-dependent picture and its news banner. The tests write a save
 * first, because the newest level and the stored version decide what the screen offers.
 */
#include "data/Defs.h"
#include "data/TableConstant.h"
#include "driver/Probes.h"
#include "screens/legacy/home/WhatsNewDialog.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

constexpr const char* kMain = "MainLayer";

class MainLayerTest : public LevelTest {
protected:
    void openOlderHome() {
        startAtHome();
        open(kMain);
        wait(1);
    }
};

TEST_F(MainLayerTest, StartsTheNewestLevelWithoutEnergyAndLogsIn) {
    // At section 100502 the calendar button is still hidden; the next test, one level further, can
    // press it. The stored version is replaced by the current one, whereas a save without a
    // version stays without.
    put({{"chapterID", "5"}, {"sectionID", "100502"}, {"appVersion", "0.00.09"}});
    openOlderHome();
    EXPECT_FALSE(isVisible(kMain, "Button_day"));
    EXPECT_EQ(saved("appVersion"), "0.01.00");
    const double energy = balance("strength");
    tap(kMain, "Button_start");
    waitForLevel();
    EXPECT_EQ(level()["id"], 100502);
    EXPECT_EQ(balance("strength"), energy);
    EXPECT_TRUE(runFlags().loginReturn);
    EXPECT_FALSE(isOpen(kMain));
}

TEST_F(MainLayerTest, OffersTheCalendarLaterAndSendsNoLoginWithoutANetwork) {
    put({{"chapterID", "5"}, {"sectionID", "100503"}, {"_tChallengeLastDate", "20260615"}});
    openOlderHome();
    EXPECT_FALSE(isVisible(kMain, "hongdian"));
    EXPECT_EQ(saved("appVersion"), "");
    // The host reports no network before the screen is left, and so no login is made.
    setHost({{"getNetWorkTypeContent", 0}});
    tap(kMain, "Button_day");
    waitFor("CalendarLayer");
    EXPECT_FALSE(runFlags().loginReturn);
}

TEST_F(MainLayerTest, AGermanPlayerWhoHasPassedEverythingDrawsALevelThatExists) {
    options.game.language = DeviceLanguage::kGerman;
    // German progress lives under keys of its own, ending in GE.
    put({{"chapterIDGE", "36"}, {"sectionIDGE", "103615"}, {"passAllChapterSectionsGE", "yes"}});
    openOlderHome();
    EXPECT_TRUE(isVisible(kMain, "hongdian"));
    EXPECT_EQ(widget(kMain, "LOGO")["frame"], "MainLayerViewRes1/LOGO_GE.png");
    tap(kMain, "frame1/Button_start");
    waitForLevel();
    // The level is drawn, so the test checks the bounds of the range instead of a fixed ID. The
    // saved section must not follow the draw.
    EXPECT_GE(level()["id"].asInt(), TableConstant::CONST_HIDDEN_LEVEL_RANGE.GE.start);
    EXPECT_LE(level()["id"].asInt(), 103615);
    EXPECT_EQ(saved("sectionIDGE"), "103615");
}

TEST_F(MainLayerTest, TheBannerOpensTheNewsWhoseOKPaysOnceAnOpening) {
    openOlderHome();
    findScreen(kMain)->addChild(Node::create<MotherDayNode>())->setPosition({384, 700});
    const double coins = balance("coin");
    for (int opening = 1; opening <= 2; ++opening) {
        tap(kMain, "MotherDayDialog/Button");
        wait(0.5);
        // The second press falls on the same opening and must pay nothing. Two openings therefore
        // bring 2 * 288 = 576 coins.
        tap("WhatsNewDialog", "Button_ok");
        tap("WhatsNewDialog", "Button_ok");
        wait(0.5);
        EXPECT_EQ(balance("coin"), coins + opening * 288);
    }
    EXPECT_EQ(saved("motherdayRewards"), "true");

    open("WhatsNewDialog");
    tap("WhatsNewDialog", "picture");
    EXPECT_TRUE(isOpen("ThemeSelectDialog"));
    EXPECT_TRUE(isOpen("WhatsNewDialog"));
}

}  // namespace
}  // namespace qm
