/*
 * Shows the desktop host's own sheets in a bare engine scene and answers them with taps and the
 * back key, as a player would. The host is not driven here, so a request opens a sheet and waits
 * for its button. Requests and sheets need a frame to take effect, which is why frames are run
 * between the steps.
 */
#include "base/Json.h"
#include "base/ManualClock.h"
#include "engine/widgets/Widgets.h"
#include "host/DesktopHost.h"
#include "host/desktop/SheetViews.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

class StandInSheetsTest : public EngineTest {
protected:
    StandInSheetsTest() { engine.spriteFrames.addSpriteFramesWithFile("CommonRes1.plist"); }

    // Null while no sheet is open, which the tests also use to see that one has closed.
    SceneNode* sheet() { return scene().getChildByName("HostSheet"); }
    void press(std::string_view button) {
        // On failure this leaves only press, and the calling test continues.
        ASSERT_TRUE(sheet());
        tap(sheet()->find(button)->getWorldBoundingBox().center());
        runFrames(1);
    }

    ManualClock clock{1'800'000'000};
    DesktopHost desktop{{.dataFolder = folder.path()}};
};

TEST_F(StandInSheetsTest, APurchaseOutlastsARestartOfTheScene) {
    host().purchase("pack_0.99");
    runFrames(1);
    engine.director.restartScene();
    runFrames(2);
    // The sheet is gone with the old scene, so it must have been put up again in the new one for
    // this press to find it.
    press("accept");
    EXPECT_EQ(host().getPurchaseState(), ShopType::TYPE_BUY_SUC);
    EXPECT_FALSE(sheet());
}

TEST_F(StandInSheetsTest, KeepsTouchesAndTheBackKeyFromTheGame) {
    int heardByGame = 0;
    SceneNode* game = scene().addChild(std::make_unique<SceneNode>(), 990'000);
    // Answers true and so would claim the touch if it ever arrived. The high order of the node
    // puts the sheet's place above the game to the test.
    game->touchListener().onBegan = [&](const Touch&) { return ++heardByGame > 0; };
    // The signal reaches the game too, so the game has to ask whether the host covers it. It must
    // still say so while the key that closes the sheet is being handled.
    engine.director.backKeyReleased.connect(*game, [&] { heardByGame += !host().isCoveringGame(); });

    host().loginFacebook();
    runFrames(1);
    tap({10, 10});
    engine.director.backKeyReleased.emit();
    runFrames(1);
    EXPECT_EQ(heardByGame, 0);
    EXPECT_EQ(host().getFacebookLoginResult(), FacebookLoginResult::kFailure);
    EXPECT_FALSE(host().isCoveringGame());
}

TEST_F(StandInSheetsTest, SheetsTakeTurnsAndAVideoEndsByItself) {
    host().showRewardVideo(0);
    host().trackShowExitDialog();
    // Long enough for the video to end without a tap. The exit prompt has waited behind it, and
    // the next press answers that prompt.
    runFor(9);
    EXPECT_EQ(host().getRewardVideoResult(), VideoResult::kRewarded);
    press("decline");
    EXPECT_FALSE(engine.director.isEndRequested());

    host().trackShowExitDialog();
    runFrames(1);
    press("accept");
    EXPECT_TRUE(engine.director.isEndRequested());
}

TEST_F(StandInSheetsTest, AdsAreDrawnOnlyWhenSwitchedOn) {
    // The round without ads comes first, so nothing is left over to be mistaken for a drawn ad,
    // and the second leaves both open for closing below.
    for (const bool drawn : {false, true}) {
        desktop.setAnswer("drawAds", drawn);
        host().showADInter();
        host().showADBanner();
        runFrames(1);
        EXPECT_EQ(sheet() != nullptr, drawn);
        EXPECT_EQ(scene().getChildByName("HostBanner") != nullptr, drawn);
    }
    press("close");
    host().hideADBanner();
    runFrames(1);
    EXPECT_EQ(scene().getChildrenCount(), 0);
}

TEST_F(StandInSheetsTest, EverySheetHasTextsThatFitInEveryLanguage) {
    const Value texts = *parseJson(*engine.files.read("tables/TableLanguage.json"));
    for (const char* language : {"EN", "FR", "GE"}) {
        engine.layouts.setTranslator([&](const std::string& key) {
            EXPECT_TRUE(texts[key][language].isText()) << key << ' ' << language;
            return texts[key][language].asText();
        });
        // Relies on kSystemSettings being the last kind: one added after it would not be tested.
        for (int kind = 0; kind <= static_cast<int>(SheetKind::kSystemSettings); ++kind) {
            SceneNode* view = addSheetView(static_cast<SheetKind>(kind), "", {});
            // A text may be shrunk to fit, but to no less than 0.8 of its size.
            EXPECT_GT(view->find<Text>("message")->getShrinkFactor(), 0.8f) << kind << ' ' << language;
            view->removeFromParent();
        }
    }
}

}  // namespace
}  // namespace qm
