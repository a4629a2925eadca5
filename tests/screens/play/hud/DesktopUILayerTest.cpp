/*
 * Plays the level HUD as a player would, with taps, touches and waits, and reads the outcome from
 * visible widgets, texts, balances and a journal of events and host calls. Tests about prices
 * begin with enterWithCoins, which fixes the purse and empties the journal, so later counts cover
 * the test's own presses. Host answers, such as whether a video is ready, are set with setHost
 * before the step that depends on them. Waits are part of the checks: effects, payments and video
 * results arrive some time after the tap.
 */
#include <algorithm>

#include "flow/SceneManager.h"
#include "flow/UAVData.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kHud = "DesktopUILayer";
/// Level 13: every tool, and no unlock effect.
constexpr int kAllToolsLevel = 100303;

class Hud : public LevelTest {
protected:
    // The purse is set at home, so the HUD is built with that balance and not corrected
    // afterwards. Clearing the journal must come last: entering the level may log events and host
    // calls of its own, which would spoil exact counts.
    void enterWithCoins(int coins) {
        startAtHome();
        FinanceManager::getInstance().setValueByFinanceType(kType::kFinance::kCoin, coins);
        enterLevel(kAllToolsLevel);
        wait(0.6);
        clearJournal();
    }

    void press(const char* button) { tap(kHud, button); }
    bool shows(const char* name) { return isVisible(kHud, name); }
    // Counts whole-name matches since the last clearJournal, so a total keeps growing through a
    // test.
    long callsOf(const char* call) { return std::ranges::count(journalOf("host", "call"), call); }
    // The box counts from one: left, bottom, width, height. A box of 10, 20, 40, 30 has its centre
    // at (30, 35).
    Vec2 centerOf(const char* name) {
        const Value box = widget(kHud, name)["box"];
        return {box[1].asFloat() + box[3].asFloat() / 2, box[2].asFloat() + box[4].asFloat() / 2};
    }
};

TEST_F(Hud, ToolsAppearWithTheLevelNumber) {
    struct Case {
        int sectionID, number;
        bool hint, target, bomb, extra;
    };
    // Neighbouring levels bracket the unlocks: the hint is missing at 1 and there at 2, the bomb
    // missing at 11 and there at 12. The target and the extra words are in place by 6.
    for (const Case& c : {Case{100101, 1, false, false, false, false}, Case{100102, 2, true, false, false, false},
                          Case{100201, 6, true, true, false, true}, Case{100301, 11, true, true, false, true},
                          Case{100302, 12, true, true, true, true}}) {
        SCOPED_TRACE(c.number);
        enterLevel(c.sectionID);
        EXPECT_EQ(textOf(kHud, "Text_title"), "Level " + std::to_string(c.number));
        EXPECT_EQ(shows("Button_hint"), c.hint);
        EXPECT_EQ(shows("Button_free_hints"), c.target);
        EXPECT_EQ(shows("Button_super"), c.bomb);
        EXPECT_EQ(shows("Button_extra"), c.extra);
        EXPECT_FALSE(shows("Button_cheat"));
    }
}

// One hint in stock and 150 coins lead through three ways to pay: the stock, then 100 coins, then
// a video.
TEST_F(Hud, AHintTakesStockThenCoinsThenOffersAVideoThatPaysCoins) {
    enterWithCoins(150);
    SaveManager::getInstance().addRandomTool(1);
    // The stock was put straight into the save, so the HUD is told to refresh its badges before
    // the next check.
    currentHud()->updateAllToolInfo();
    EXPECT_TRUE(shows("hRedBg"));

    press("Button_hint");
    press("Button_hint");  // Too soon.
    wait(1);
    EXPECT_EQ(countCells("hint"), 1);
    // Two presses gave one hint and took no coins: the first used the stock, the second was
    // dropped. With the stock gone, the button now shows its price.
    EXPECT_EQ(balance("coin"), 150);
    EXPECT_TRUE(shows("HintCost"));

    press("Button_hint");
    wait(1);
    EXPECT_EQ(countCells("hint"), 2);
    EXPECT_EQ(textOf(kHud, "Image_bg/Text_coin_num"), "50");
    EXPECT_EQ(callsOf("trackCoinCost"), 1);
    EXPECT_TRUE(shows("hintAd"));

    // The 50 coins left are short of the price of 100, so this press asks for a video. The video
    // pays coins, 50 + 100 = 150, and not a hint: the count of hinted cells stays at 2.
    press("Button_hint");
    EXPECT_TRUE(shows("randomLoadingEffect"));
    wait(2);
    EXPECT_EQ(countCells("hint"), 2);
    EXPECT_EQ(textOf(kHud, "Image_bg/Text_coin_num"), "150");
    EXPECT_FALSE(shows("randomLoadingEffect"));
    EXPECT_THAT(events("AFB"), IsSupersetOf({"hint_success", "hint_video_success"}));
}

// With no stock, no coins and no video, the shop is the last resort, and the host must not be
// asked to show a video it does not have.
TEST_F(Hud, WithNoCoinsAndNoVideoAToolOpensTheShop) {
    setHost({{"video", "none"}});
    enterWithCoins(0);
    EXPECT_TRUE(shows("superCost"));
    press("Button_super");
    EXPECT_TRUE(isOpen("GameShopNew"));
    EXPECT_EQ(callsOf("showRewardVideo"), 0);
}

TEST_F(Hud, AfterTheGiveUpAPressAsksForANewVideo) {
    setHost({{"video", "closed"}});
    enterWithCoins(0);
    press("Button_free_hints");
    // The first request is still pending, so a second press must not send another.
    press("Button_free_hints");
    EXPECT_EQ(callsOf("showRewardVideo"), 1);

    // Long enough to pass the HUD's own time limit for a video that never pays. The loading effect
    // then gives way to the video badge, and the button works again.
    wait(33);
    EXPECT_TRUE(shows("freeHintsAd"));
    EXPECT_FALSE(shows("pointLoadingEffect"));
    setHost({{"video", "reward"}});
    press("Button_free_hints");
    wait(3);
    // The journal was not cleared in between, so this is one request from before the time limit
    // and one after it.
    EXPECT_EQ(callsOf("showRewardVideo"), 2);
    EXPECT_EQ(balance("coin"), 100);
}

TEST_F(Hud, AVideoThatOutlastsTheGiveUpPaysOnce) {
    // A result of 0 keeps the video undecided until the test sets it to 1, well after the HUD has
    // stopped showing that it waits.
    setHost({{"getRewardVideoResult", 0}});
    enterWithCoins(0);
    press("Button_super");
    setHost({{"rewardVideoDidLoad", false}});
    wait(33);
    EXPECT_FALSE(shows("bombLoadingEffect"));
    setHost({{"getRewardVideoResult", 1}});
    // Giving up hides the loading effect but does not drop the claim: the late result still pays.
    // The extra time would also let a second payment show, which would make 200.
    wait(2);
    EXPECT_EQ(balance("coin"), 100);
}

TEST_F(Hud, TheVideoClaimMovesToTheToolPressedLast) {
    setHost({{"video", "closed"}, {"rewardVideoDidLoad", true}});
    enterWithCoins(0);
    press("Button_super");
    wait(1);
    // The bomb's video is still unpaid when the hint is pressed. Only one tool waits at a time, so
    // the loading effect moves to the hint and the bomb gets its video badge back.
    press("Button_hint");
    EXPECT_TRUE(shows("randomLoadingEffect"));
    EXPECT_FALSE(shows("bombLoadingEffect"));
    EXPECT_TRUE(shows("bombAd"));
}

// Opening target mode costs nothing, so closing it with the same button leaves all 500 coins.
// While it is open, the hint and shuffle buttons must not even log a click.
TEST_F(Hud, TargetModeIsAFreeToggleThatLocksTheOtherButtons) {
    enterWithCoins(500);
    press("Button_free_hints");
    EXPECT_TRUE(isOpen("PointDialog"));
    press("Button_hint");
    press("Button_random");
    EXPECT_THAT(events("AFB"), Not(Contains(testing::AnyOf("hint_click", "change_click"))));
    press("Button_free_hints");
    EXPECT_FALSE(isOpen("PointDialog"));
    EXPECT_EQ(balance("coin"), 500);
}

TEST_F(Hud, TargetModeWaitsUnderTheBombAndEndsWithTheLevelOrAnEmptyPurse) {
    enterWithCoins(500);
    press("Button_free_hints");
    press("Button_super");
    EXPECT_TRUE(isOpen("BombDialog"));
    // Target mode stays open below the bomb and only hides its description. The back key then
    // closes the bomb alone, and the description returns.
    wait(0.1);
    EXPECT_FALSE(isVisible("PointDialog", "desL"));
    back();
    wait(0.1);
    EXPECT_TRUE(isVisible("PointDialog", "desL"));

    enterLevel(kAllToolsLevel);
    // The level was entered anew with target mode still on. A flag left set would make the new
    // level believe a tool is in use.
    EXPECT_FALSE(uavData().propsShowing);

    press("Button_free_hints");
    // With an empty purse a press would normally lead to a video. Here target mode is already on,
    // so the press has to close it and ask the host for nothing.
    FinanceManager::getInstance().setValueByFinanceType(kType::kFinance::kCoin, 0);
    press("Button_free_hints");
    EXPECT_FALSE(isOpen("PointDialog"));
    EXPECT_EQ(callsOf("showRewardVideo"), 0);
}

TEST_F(Hud, AWordFoundUnderTheBombLosesItsMarks) {
    setHost({{"getbox_show_android", 0}});
    enterWithCoins(500);
    press("Button_super");
    // Both counts are read from this one node, so the bomb's dialog has to stay open while the
    // word is played.
    const SceneNode& marks = *UIManager::getInstance().getLayerByName("BombDialog")->find("answerNode");
    const std::size_t before = marks.getChildrenCount();
    playWord(wordsLeft().front());
    EXPECT_LT(marks.getChildrenCount(), before);
}

TEST_F(Hud, AShadeLiftsThoughTheGateClosedUnderTheFinger) {
    enterWithCoins(500);
    const SceneNode& shuffle = *currentHud()->find("Button_random");
    // The touch is split in two so that the HUD can be blocked while the finger is down. The
    // release must still remove the shade, or the button would stay dark, but it must not shuffle.
    touch("began", centerOf("Button_random"));
    wait(0.2);
    EXPECT_NE(shuffle.getColor(), kWhite);
    currentHud()->showFlyParticles("ParticleExtraWordFly.plist", {}, {});
    touch("ended", centerOf("Button_random"));
    wait(0.2);
    EXPECT_EQ(shuffle.getColor(), kWhite);
    EXPECT_THAT(events("AFB"), Not(Contains("change_click")));
}

TEST_F(Hud, TheAskButtonReturnsFromItsUnlockAndTheButtonsFromABanner) {
    setHost({{"getBannerLevel", 1}});
    enterWithCoins(500);
    // Measured with a banner showing, so this is the raised position. The unlock effect has to
    // bring the button back exactly here, and removing the ads then lowers it by bannerOffsetH.
    const Vec2 raised = centerOf("Button_ask");
    currentHud()->showActivedEffect("AskFriend");
    EXPECT_GT(centerOf("Button_ask").y, raised.y);
    wait(3);
    EXPECT_EQ(centerOf("Button_ask"), raised);
    FinanceManager::getInstance().clearAds();
    EXPECT_FLOAT_EQ(centerOf("Button_ask").y, raised.y - bannerOffsetH);
}

TEST_F(Hud, AFlyingAnimationHoldsTheButtonsUntilItArrives) {
    // Reports its arrival as soon as it is played, so what the test times is the HUD's own flight
    // and not the length of an animation.
    struct Coins : Node, FlyingAnimation {
        void initData(const Args& args) override { over = args["overCallback"].asCallback(); }
        void playAni(std::string_view, bool) override { over(); }
        Callback over;
    };
    enterWithCoins(500);
    bool arrived = false;
    currentHud()->showFlyFramesAnimation<Coins>(
        {}, {100, 100}, [&arrived] { arrived = true; }, 10);
    // The buttons are held from the call itself, before a single frame has passed. If the arrival
    // were not reported, they would stay held.
    EXPECT_FALSE(currentHud()->canUIGoOnWorking());
    wait(0.6);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(currentHud()->canUIGoOnWorking());
}

TEST_F(Hud, WithoutCashTheAskButtonSharesThroughTheHost) {
    enterWithCoins(500);
    press("Button_ask");
    EXPECT_EQ(callsOf("shareFacebook"), 1);
}

TEST_F(Hud, TheCountersOpenAShopOrTheCashOutByPlatformAndCash) {
    struct Case {
        Platform platform;
        int cash;
        const char* moneyOpens;  ///< Nothing for none.
        int shopSwitch;
        const char* coinsOpen;
    };
    // Money opens nothing on Android without cash, the coin purchase on iPhone with the shop
    // switch on, and the cash-out once cash is enabled. The coin counter depends on the platform:
    // both Android rows expect the same shop.
    for (const Case& c :
         {Case{Platform::kAndroid, 0, nullptr, -1, "GameShop"}, Case{Platform::kIPhone, 0, "BuyCoin", 1, "GameShopNew"},
          Case{Platform::kAndroid, 1, "Withdrawal", 0, "GameShop"}}) {
        SCOPED_TRACE(c.moneyOpens ? c.moneyOpens : "nothing");
        // Set before the level is entered, while each pass ends with quit(), so no row plays on in
        // the game of the row before.
        options.game.platform = c.platform;
        setHost({{"getLoadingResultOK", c.cash}, {"getIsInshop", c.shopSwitch}});
        enterLevel(kAllToolsLevel);
        wait(0.6);
        clearJournal();

        press("ButtonMonty");
        wait(0.5);
        for (const char* screen : {"BuyCoin", "Withdrawal"}) {
            // Both screens are checked in every row, so a wrong one that opens fails as well as a
            // right one that does not. The null test comes first because a string_view must not be
            // built from a null pointer.
            EXPECT_EQ(isOpen(screen), c.moneyOpens && std::string_view(screen) == c.moneyOpens) << screen;
        }
        // The cash flag doubles as the expected count: the click is logged once with cash and not
        // at all without.
        EXPECT_EQ(std::ranges::count(events("AFB"), "play_dollar_click"), c.cash);
        UIManager::getInstance().removeAllDialogs();
        wait(0.5);

        press("coin_btn");
        wait(0.5);
        EXPECT_TRUE(isOpen(c.coinsOpen));
        EXPECT_THAT(events("AFB"), Contains("play_coin_click"));
        quit();
    }
}

TEST_F(Hud, TheCashIconOpensItsRewardAndGoes) {
    enterWithCoins(500);
    currentHud()->runCashAction(true);
    press("payBtn");
    EXPECT_TRUE(isOpen("GainCashReward"));
    EXPECT_FALSE(shows("cashNode"));
}

TEST_F(Hud, TheTargetAndTheBombUseStockBeforeCoins) {
    setHost({{"getbox_show_android", 0}});
    enterWithCoins(500);
    SaveManager::getInstance().addPointTool(12);
    SaveManager::getInstance().addBombTool(2);
    currentHud()->updateAllToolInfo();
    // Both tools aim at this first cell, so the bomb is placed where the target has already been
    // used. The target acts on the touch alone, the bomb needs its confirm button as well.
    const Value cell = level()["cells"][1];
    const auto pickCell = [&] {
        for (const char* phase : {"began", "ended"}) touch(phase, {cell["x"].asFloat(), cell["y"].asFloat()});
    };

    press("Button_free_hints");
    pickCell();
    wait(1);
    press("Button_super");
    pickCell();
    tap("BombDialog", "confirmBtn");
    wait(1);
    // One of each is used, 12 to 11 and 2 to 1, and the 500 coins stay whole.
    EXPECT_EQ(textOf(kHud, "fFreeN"), "11");
    EXPECT_EQ(textOf(kHud, "superFreeN"), "1");
    EXPECT_EQ(balance("coin"), 500);
}

TEST_F(Hud, OverlappingBrillianceCountsStopAtTheTarget) {
    enterLevel(kAllToolsLevel);
    int finished = 0;
    // All eight start without a frame between them, so their counts overlap. Each must call back
    // once, the lone word and the repeated combo included.
    for (const int combo : {1, 2, 3, 4, 5, 6, 7, 2}) currentHud()->showFloatNode(combo, [&finished] { ++finished; });
    wait(5);
    EXPECT_EQ(finished, 8);
    // Neither the eight calls nor the sum of the combos, 30, is what counts. The label has to stop
    // at the same 6 as the saved value, however many counts run at once.
    EXPECT_EQ(SaveManager::getInstance().levelBrilliance, 6);
    EXPECT_EQ(textOf(kHud, "Text_1"), "+6");
}

TEST_F(Hud, AnUnlockHoldsTheBoardAndTheButtons) {
    enterLevel(kAllToolsLevel);
    const auto words = wordsLeft();
    currentHud()->showActivedEffect("MagicFinger");
    // A word that would be right and a hint, both tried during the unlock, must change nothing:
    // every cell is still hidden afterwards. The same word then counts, which shows that the hold
    // was lifted.
    swipe(words.front());
    press("Button_hint");
    wait(1.6);
    EXPECT_EQ(countCells("hide"), level()["cells"].asTable().length());
    playWord(words.front());
    EXPECT_LT(wordsLeft().size(), words.size());
}

TEST_F(Hud, AnIdlePlayerIsShownTheTools) {
    enterWithCoins(250);
    // Restarts the idle time, so the waits below are measured from here and not from the entry
    // into the level.
    currentHud()->stopToolActionRun();
    wait(firstToolGuideTime + 1);
    // With 250 coins the bomb at 300 is left out, so the guide starts with the target and goes on
    // to the shuffle one interval later.
    EXPECT_TRUE(shows("pointGuideEffect"));
    EXPECT_FALSE(shows("img_word_orientation_1"));
    wait(eachToolGuideInterval);
    EXPECT_TRUE(shows("randomGuideEffect"));
    EXPECT_TRUE(shows("img_word_orientation_1"));
    currentHud()->stopToolActionRun();
    EXPECT_TRUE(shows("img_word_light_2"));
}

TEST_F(Hud, TheBoxGlowsOnceTheJarIsFullAndThroughAChangeOfTheme) {
    enterLevel(kAllToolsLevel);
    // Four of the five words for the first rung, so the next extra word fills the jar.
    SaveManager::getInstance().saveCurExtraInfos(1, 4);
    EXPECT_EQ(currentHud()->findDescendant("ButtonEffectNode"), nullptr);
    playWord(extraWordsLeft().front());
    // The theme changes before the glow is checked, so the glow has to survive the change or be
    // made again.
    GamingManager::getInstance().setCurThemeID(2);
    wait(2);
    EXPECT_TRUE(shows("ButtonEffectNode"));

    SaveManager::getInstance().saveCurExtraInfos(2, 0);
    currentHud()->checkAndShowExtraWordsButtonEffect();
    // An empty jar must take the glow out of the tree, not just hide it, hence the search for the
    // node itself.
    EXPECT_EQ(currentHud()->findDescendant("ButtonEffectNode"), nullptr);
}

TEST_F(Hud, TheTenthShuffleBringsAnInterstitialAndShakesDoNotCount) {
    enterWithCoins(0);
    // Nine shakes and nine presses make eighteen actions but only nine that count. If shakes
    // counted, the interstitial would come during this loop.
    for (int i = 0; i < 9; ++i) {
        run("shake");
        press("Button_random");
    }
    EXPECT_EQ(callsOf("showAdsByID"), 0);
    press("Button_random");
    EXPECT_EQ(callsOf("showAdsByID"), 1);
}

TEST_F(Hud, EnergyEarnedAwayIsOfferedOnTheReturn) {
    enterLevel(kAllToolsLevel);
    FinanceManager::getInstance().setValueByFinanceType(kType::kFinance::kStrength, 3);
    // The clock moves on before the return to the foreground, which is when the time away is
    // turned into an offer.
    run("clock", {{"add", 3 * addStrengthOffDelayTime}});
    run("foreground");
    EXPECT_TRUE(isOpen("GainOffStrength"));
}

TEST_F(Hud, AToolThatTheAreaCannotServeIsNotOffered) {
    enterLevel(LevelIDs{kType::kMode::kChallenge, 2, 202021});
    EXPECT_EQ(textOf(kHud, "Text_title"), "Level 2/5");
    EXPECT_TRUE(shows("Button_free_hints"));
    EXPECT_FALSE(shows("Button_super"));
}

TEST_F(Hud, ThePassingDroneLeavesTheRaisedToolsTheirTaps) {
    // The banner raises the tools, and an undecided video keeps repeated presses from paying out
    // or opening a shop.
    setHost({{"getBannerLevel", 1}, {"getRewardVideoResult", 0}});
    enterWithCoins(0);
    // Entering the level may already have brought the drone, and a second one would be opened on
    // top.
    if (!isOpen("UAVLayer")) open("UAVLayer");
    // Forty taps a quarter of a second apart cover ten seconds of flight. One tap caught by the
    // drone would open its dialog.
    for (int i = 0; i < 40; ++i) {
        press("Button_hint");
        wait(0.25);
    }
    EXPECT_FALSE(isOpen("UAVOpenDialog"));
}

TEST_F(Hud, TheTopClearsANotchAndTheBottomABanner) {
    options.game.platform = Platform::kIPhone;
    setHost({{"checkIsIphoneX", 0}});
    enterLevel(kAllToolsLevel);
    // Taken without a notch or a banner, as the base for both shifts. Heights grow upwards, so the
    // menu moves down by subtraction and the hint up by addition.
    const Vec2 menu = centerOf("Button_menu"), hint = centerOf("Button_hint");
    setHost({{"checkIsIphoneX", 1}, {"getBannerLevel", 1}});
    enterLevel(kAllToolsLevel);
    EXPECT_FLOAT_EQ(centerOf("Button_menu").y, menu.y - iosOffsetY);
    EXPECT_FLOAT_EQ(centerOf("Button_hint").y, hint.y + bannerOffsetH);
}

TEST_F(Hud, TheOldHudLeavesTheNextLevelAlone) {
    enterLevel(kAllToolsLevel);
    const Weak<DesktopUILayer> old = currentHud();
    SceneManager::getInstance().gotoSession(kType::kSession::kGaming,
                                            LevelIDs{kType::kMode::kNormal, 4, 100402}.toArgs());
    // The old HUD may vanish in any frame, so the weak reference is tested again before each use.
    // While it lives, its calls must neither close the next level nor add brilliance to it.
    for (wait(1.0 / 60); old && SceneManager::getInstance().isSwitching(); wait(1.0 / 60)) {
        EXPECT_FALSE(old->canUIGoOnWorking());
        old->closeFun();
        old->showFloatNode(2);
    }
    waitForLevel();
    wait(2);
    EXPECT_EQ(level()["id"].asInt(), 100402);
    EXPECT_EQ(SaveManager::getInstance().levelBrilliance, 0);
}

TEST_F(Hud, HammeringTheBackKeyStillLeadsHome) {
    enterWithCoins(500);
    // The limit ends the test with a failure, not an endless loop, should the key ever stop
    // leading home.
    for (int count = 0; count < 40 && !isOpen("LoginTopEntry"); ++count) {
        back();
        wait(0.1);
    }
    EXPECT_TRUE(isOpen("LoginTopEntry"));
}

TEST_F(Hud, BackLeavesAReplayForHomeAndTheNewestLevel) {
    enterLevel(kAllToolsLevel);
    enterLevel(100102);
    press("ButtonBack");
    back();
    waitFor("LoginTopEntry");
    // The replayed level was the current one on leaving. Home has to go back to the newest level,
    // or play would continue from the old one.
    EXPECT_EQ(SaveManager::getInstance()._nCurSectionID, kAllToolsLevel);
}

TEST_F(Hud, OutsideALevelItDoesNothingAndCloses) {
    startAtHome();
    open(kHud);
    press("Button_random");
    run("shake");
    // Long enough for idle timers to fire with no level to act on. Back then closes the HUD alone
    // and leaves home open.
    wait(25);
    back();
    EXPECT_FALSE(isOpen(kHud));
    EXPECT_TRUE(isOpen("LoginTopEntry"));
}

}  // namespace
}  // namespace qm
