/*
 * Runs the game from its home screen and checks how scenes change: overlapping session requests, a
 * level built over several frames, coin flights, the curtain and the back key. Time is advanced
 * with wait, so the seconds in a test are part of what it checks. They place an action inside a
 * build, a flight or a fade, or just after it.
 */
#include <map>
#include <set>

#include "driver/Probes.h"
#include "engine/gfx/Bitmap.h"
#include "engine/platform/Window.h"
#include "engine/scene/SceneNode.h"
#include "flow/Curtain.h"
#include "flow/RewardFlight.h"
#include "flow/SceneManager.h"
#include "player/finance/FinanceManager.h"
#include "support/game/GameTest.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using kType::kFinance;
using kType::kSession;
using testing::Contains;
using testing::Not;

class FlowTest : public GameTest {
protected:
    void SetUp() override { startAtHome(); }

    // The first callback changes the balance, while onLanded merely tells the caller. The two are
    // separate so that a flight cut short can still credit without calling back into a scene that
    // is gone.
    static void flyCoins(int amount, std::function<void()> onLanded = {}) {
        showManyResAct(
            kFinance::kCoin, {384, 600}, {700, 1300},
            [=] { FinanceManager::getInstance().addValueByFinanceType(kFinance::kCoin, amount); }, std::move(onLanded));
    }

    static SceneManager& scenes() { return SceneManager::getInstance(); }
    static bool iconsAreFlying() { return scenes().getScene().findDescendant("ResNode"); }
};

TEST_F(FlowTest, ARequestDuringABuildWaitsForItsEnd) {
    scenes().gotoSession(kSession::kMain);
    // Three frames in, the build of the home session is still going on, so the next request has to
    // wait.
    wait(3 / 60.0);
    scenes().gotoSession(kSession::kSplash);
    EXPECT_EQ(state()["session"], "kMain");

    waitFor("GameLoadingLayer");
    EXPECT_EQ(state()["layers"], Table::list({"GameLoadingLayer"}));
    // The home session counts as the last one, which shows that its build was finished and not
    // dropped for the later request.
    EXPECT_EQ(scenes().getLastSession(), kSession::kMain);
}

// And the HUD's layout, in slices, on frames before the HUD's.
TEST_F(FlowTest, ALevelsBoardHudAndDroneAreEachBuiltOnAFrameOfTheirOwn) {
    run("session", {{"kind", "kGaming"}, {"args", Table{{"mode", 1}, {"chapterID", 1}, {"sectionID", 100101}}}});
    std::map<std::string, int> shownFrom;
    for (int frame = 0; frame < 30; ++frame) {
        for (const char* layer : {"DesktopLayer", "DesktopUILayer", "UAV"}) {
            if (!shownFrom.contains(layer) && isOpen(layer)) shownFrom[layer] = frame;
        }
        // A layout built ahead is reported only until its layer takes it, so it has to be looked
        // for on each frame and not once at the end.
        if (!shownFrom.contains("the HUD's layout") && UIManager::getInstance().hasBuiltAhead("DesktopUILayerView.csb"))
            shownFrom["the HUD's layout"] = frame;
        wait(1 / 60.0);
    }
    std::set<int> frames;
    for (const auto& [layer, frame] : shownFrom) frames.insert(frame);
    // Four entries prove that each part appeared, and four distinct frames that no two of them
    // came together. A map alone would hide a part that never came.
    EXPECT_EQ(shownFrom.size(), 4u);
    EXPECT_EQ(frames.size(), 4u) << "two of them came in one frame";
    EXPECT_LT(shownFrom["the HUD's layout"], shownFrom["DesktopUILayer"]);
    EXPECT_GE(shownFrom["the HUD's layout"] - shownFrom["DesktopLayer"], 3) << "its layout was built on one frame";
    EXPECT_FALSE(UIManager::getInstance().hasBuiltAhead("DesktopUILayerView.csb")) << "the HUD did not take it";
}

TEST_F(FlowTest, AFlightCreditsOnceWhenItsLastIconLands) {
    bool landed = false;
    flyCoins(7, [&] { landed = true; });
    // The last icon lands between 1.4 and 1.5 seconds, so the balance is read on both sides of it:
    // 500, then 507.
    wait(1.4);
    EXPECT_EQ(balance("coin"), 500);
    wait(0.1);
    EXPECT_EQ(balance("coin"), 507);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(iconsAreFlying());
}

TEST_F(FlowTest, AFlightCutShortByARestartStillCreditsOnce) {
    run("session", {{"kind", "kGaming"}, {"args", Table{{"mode", 1}, {"chapterID", 1}, {"sectionID", 100101}}}});
    wait(1);
    bool landed = false;
    flyCoins(7, [&] { landed = true; });
    EXPECT_TRUE(isShowingRewardAct());

    scenes().gotoSession(kSession::kMain);
    wait(0.1);
    EXPECT_FALSE(isShowingRewardAct());
    EXPECT_FALSE(iconsAreFlying());
    // Longer than the whole flight, so a second credit by a leftover action would show here as
    // 514.
    wait(3);
    EXPECT_EQ(balance("coin"), 507);
    EXPECT_FALSE(landed);
}

TEST_F(FlowTest, AFlightCutShortByQuittingIsSaved) {
    flyCoins(7);
    quit();
    // The balance is read after a new start, so the 7 coins must have been credited and saved
    // while quitting.
    startAtHome();
    EXPECT_EQ(balance("coin"), 507);
}

TEST_F(FlowTest, TheCurtainStaysClosedAndUntouchableUntilItIsOpened) {
    open("AlertDialog");
    int closed = 0;
    closeCurtain([&] { ++closed; });
    wait(3);
    // The curtain lies over the dialog and has to swallow this tap, or the dialog would close.
    tap("AlertDialog", "Button_ok");
    wait(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(isOpen("AlertDialog"));

    openCurtain();
    wait(1);
    EXPECT_FALSE(isOpen("TranslateLayer"));
}

// Closed, the cloth's own ground stands for the whole scene beneath, so it must never show past the cloth.
TEST_F(FlowTest, TheCurtainHidesTheSceneWholeOnlyWhileItIsClosed) {
    std::string error;
    const auto window = Window::open({.headless = true}, error);
    ASSERT_TRUE(window) << error;
    closeCurtain([] {});
    // At this moment the halves are still moving, and the ground behind them must not be seen yet.
    wait(0.2);
    EXPECT_FALSE(isVisible("TranslateLayer", "shut"));
    wait(1);
    EXPECT_TRUE(isVisible("TranslateLayer", "shut"));
    const auto closed = window->capture();
    // With the ground hidden, a pixel that differs from the first picture is one where the ground
    // showed past the cloth. Each such pixel adds 1, so even one fails the test.
    findScreen("TranslateLayer")->find("shut")->setVisible(false);
    const auto bare = window->capture();
    int differing = 0;
    for (int y = 0; y < closed->height(); ++y) {
        for (int x = 0; x < closed->width(); ++x) differing += closed->at(x, y) != bare->at(x, y);
    }
    EXPECT_EQ(differing, 0);

    openCurtain();
    wait(0.1);
    EXPECT_TRUE(isVisible("TranslateLayer", "shut"));
    wait(0.15);
    EXPECT_FALSE(isVisible("TranslateLayer", "shut")) << "the halves part";
}

TEST_F(FlowTest, TheBackKeyClosesOneDialogAtATimeThenAsksToExit) {
    open("AlertDialog");
    open("AlertDialog");
    back();
    // Long enough for the lock after a press to end. A press that comes too early is ignored and
    // leaves both dialogs counted.
    wait(0.45);
    back();
    wait(0.45);
    EXPECT_EQ(state()["dialogs"].asTable().length(), 1) << "the second press fell into the lock";

    back();
    wait(0.7);
    EXPECT_THAT(journalOf("host", "call"), Not(Contains("trackShowExitDialog")));
    back();
    EXPECT_THAT(journalOf("host", "call"), Contains("trackShowExitDialog"));
}

TEST_F(FlowTest, EnergyComesBackUpToItsMaximum) {
    FinanceManager::getInstance().subValueByFinanceType(kFinance::kStrength, 1);
    wait(AddStrengthTime - 2);
    EXPECT_EQ(balance("strength"), 9);
    // Together the waits last two periods and 8 seconds, enough for two points. Only one is
    // missing, so the balance must stop at 10 and not reach 11.
    wait(AddStrengthTime + 10);
    EXPECT_EQ(balance("strength"), 10);
}

}  // namespace
}  // namespace qm
