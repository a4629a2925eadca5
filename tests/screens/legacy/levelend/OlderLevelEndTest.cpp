/*
 * Runs the older dialogs that follow a level: slot machine, daily bonus, spin wheel, video
 * prompts, coin jar and rating. Most tests read the prize from what the screen shows and compare
 * it with the change in coins, so that display and payment cannot drift apart. Host answers decide
 * whether a video is ready, closed early or rewarded. Several tests leave a dialog or a level
 * halfway, because a prize already won must still arrive. The waits follow the animations, which
 * pay or close at their end.
 */
#include "data/Language.h"
#include "engine/layout/Clip.h"
#include "engine/layout/LayoutNode.h"
#include "engine/scene/Director.h"
#include "flow/SceneManager.h"
#include "player/save/SaveManager.h"
#include "sandbox/Sandbox.h"
#include "screens/legacy/levelend/GoldFlyNode.h"
#include "screens/legacy/levelend/SpinRules.h"
#include "screens/play/Play.h"
#include "support/game/LevelTest.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

using testing::Contains;
using testing::EndsWith;

constexpr char kPrompt[] = "StimulateVedioNoteDialog";

class OlderLevelEnd : public LevelTest {
protected:
    // Presses a bare point, for places where a tap anywhere moves the dialog on.
    void tapAt(Vec2 point) {
        touch("began", point);
        touch("ended", point);
    }

    /// The node of those given whose box is nearest to a height on the screen.
    int nearestTo(float y, const char* screen, const std::string& prefix, int first, int last) {
        const auto distance = [&](int number) {
            // The box counts from 1: the second entry is the lower edge and the fourth the height,
            // so half the height added to the edge gives the middle.
            const Value box = widget(screen, prefix + std::to_string(number))["box"];
            return std::abs(box[2].asFloat() + box[4].asFloat() / 2 - y);
        };
        int nearest = first;
        for (int number = first; number <= last; ++number)
            nearest = distance(number) < distance(nearest) ? number : nearest;
        return nearest;
    }

    /// Clears a level whose result opens the slot machine, and pulls its lever.
    void startTheReels() {
        // The last level of its chapter, which is why the test below goes on to 100301.
        enterLevel(100205);
        open("WinDialog", {{"result", true}});
        wait(1);
        tapAt({100, 200});
        wait(0.5);
        tap("TigerMachineDialog", "Button_spine");
    }
};

TEST_F(OlderLevelEnd, TheReelsStopOnWhatIsPaidAndAVideoTriplesIt) {
    startTheReels();
    // Long enough for the reels to stop, yet before the dialog closes and takes the digits with
    // it.
    wait(5.8);
    int shown = 0;
    for (const std::string reel : {"Node_bai", "Node_shi", "Node_ge"}) {
        // The reels are read from the highest digit down, each taking the digit closest to height
        // 643. Digits 1, 1 and 0 build up as 1, 11 and 110.
        shown = shown * 10 + nearestTo(643, "TigerMachineDialog", reel + "/num_", 0, 9);
    }
    wait(2.5);
    ASSERT_GT(shown, 0);
    EXPECT_EQ(balance("coin"), 500 + shown);
    EXPECT_EQ(textOf("WinDialog", "coin_num"), "+" + std::to_string(shown));

    tap("WinDialog", "Button_vedio");
    wait(2);
    // The video adds twice the prize to what was already paid. A prize of 110 makes 610 coins at
    // first and 830 after the video, and the log records the added 220 by itself.
    EXPECT_EQ(balance("coin"), 500 + 3 * shown);
    EXPECT_THAT(sandbox().logRecords(), Contains(EndsWith(",100205,overLevel," + std::to_string(2 * shown) + ",")));

    tapAt({100, 200});
    wait(2);
    EXPECT_EQ(level()["id"], 100301);
    EXPECT_FALSE(isOpen("WinDialog"));
}

TEST_F(OlderLevelEnd, TheVideoButtonFollowsWhetherAVideoIsReadyEvenAfterItWasEnabled) {
    // No video is ready when the dialog opens, yet the button is already there in its waiting
    // state.
    setHost({{"getRewardVideoLoadOK", 0}});
    startTheReels();
    wait(8.3);
    ASSERT_FALSE(isOpen("TigerMachineDialog"));
    ASSERT_TRUE(isVisible("WinDialog", "Button_vedio"));

    // Anything but 1 counts as not ready.
    for (const int answer : {0, 1, 0, 1, 2}) {
        SCOPED_TRACE(answer);
        // The answer changes while the dialog stays open, so the button has to keep asking the
        // host. Going from 1 back to 0 shows that being enabled once does not last.
        setHost({{"getRewardVideoLoadOK", answer}});
        wait(0.1);
        const bool ready = answer == 1;
        EXPECT_EQ(widget("WinDialog", "Button_vedio")["enabled"], ready);
        EXPECT_EQ(textOf("WinDialog", "Button_vedio"), ready ? lang("LANG_DOUBLE_GIFT") : "");
        EXPECT_EQ(isVisible("WinDialog", "Sprite_loading"), !ready);
    }

    clearJournal();
    // The last answer was 2, so the button is disabled again, and the tap must not reach the host.
    tap("WinDialog", "Button_vedio");
    wait(0.1);
    EXPECT_TRUE(isVisible("WinDialog", "Button_vedio"));
    EXPECT_THAT(journalOf("host", "call"), testing::Not(Contains("showRewardVideo")));
}

TEST_F(OlderLevelEnd, OnlyTheArrivalEndsTheCoinFlight) {
    // A flight clip that reports a finish on each of its rounds, as a layout may.
    auto marksRounds = std::make_shared<Clip>();
    // The event lies in the middle of the clip, so a looping clip reports its finish on every
    // round, well before the coins arrive.
    marksRounds->length = 6;
    marksRounds->events = {{3, "{finish=true}"}};

    enterLevel(100202);
    for (const bool hasCallback : {true, false}) {
        SCOPED_TRACE(hasCallback);
        int landings = 0;
        // Left empty in the second round, where the flight has to end by itself with nothing to
        // call.
        DesktopUILayer::Done landed;
        if (hasCallback) landed = [&landings] { ++landings; };
        currentHud()->showFlyFramesAnimation<GoldFlyNode>({384, 683}, {100, 1300}, landed, 25);

        // A weak pointer does not keep the flyer alive, so it turns empty as soon as the scene
        // drops the node.
        Weak<GoldFlyNode> flyer;
        for (SceneNode* child : Director::getInstance().getScene().getChildren()) {
            if (auto* node = dynamic_cast<GoldFlyNode*>(child)) flyer = node;
        }
        ASSERT_TRUE(flyer);
        for (SceneNode* child : flyer->getChildren()) {
            if (auto* layout = dynamic_cast<LayoutNode*>(child))
                layout->getTimeline().addClip("animation1", marksRounds);
        }
        // Restarts the animation in a loop with the replaced clip. The early finishes must neither
        // remove the flyer nor call back; only the arrival does both, once.
        flyer->playAni("animation1", true);

        wait(0.4);
        EXPECT_TRUE(flyer);
        EXPECT_EQ(landings, 0);
        wait(1);
        EXPECT_FALSE(flyer);
        EXPECT_EQ(landings, hasCallback ? 1 : 0);
    }
}

TEST_F(OlderLevelEnd, TheBonusWeekOpensAtItsLevelAndAdvancesOnlyByDate) {
    enterLevel(100203);
    open("WinDialog");
    waitFor("DailyBonusDialog");
    wait(2);
    // The first day pays 50 on top of the 500 at the start.
    EXPECT_EQ(balance("coin"), 550);

    // The steps add up, as each moves the clock from where the last one left it. A minute later
    // nothing is paid, a day later 60 more, and setting the clock back three days brings nothing.
    for (const auto& [secondsLater, coins] : {std::pair(60, 550), std::pair(86400, 610), std::pair(-3 * 86400, 610)}) {
        // A full restart makes the dialog rely on the saved date and day number.
        quit();
        options.clock += secondsLater;
        startAtHome();
        // This dialog comes up at the start and is removed so that the bonus can be opened and
        // closed by itself.
        UIManager::getInstance().removeDialogByName("SevelLogin");
        open("DailyBonusDialog");
        wait(2);
        EXPECT_EQ(balance("coin"), coins);
        tap("DailyBonusDialog", "button_close");
        wait(0.5);
        EXPECT_FALSE(isOpen("DailyBonusDialog"));
    }
    EXPECT_EQ(saved("newDailyBonusNum"), "2");
}

TEST_F(OlderLevelEnd, AThemeDayGivesItsThemeAndChangeTakesTheWeekAway) {
    // Starts on a day whose gift is a theme, so the bonus dialog leads on to the one that presents
    // it.
    put({{"newDailyBonusNum", "62"}, {"themesIDsGot", "{7}"}});
    enterLevel(100202);
    open("DailyBonusDialog");
    waitFor("ThemeBeGivenDialog");
    wait(1);
    tap("ThemeBeGivenDialog", "Button_change");
    wait(2);
    EXPECT_EQ(saved("curThemeID"), "7");
    EXPECT_EQ(saved("themesIDsGot"), "{7,7}");
    // An empty list means that the button closed the bonus week along with the gift dialog.
    EXPECT_EQ(state()["dialogs"], Table::list());
}

TEST(SpinRules, OneRollBackClearsThePegsEvenIntoTheNextSector) {
    for (const SpinDirection direction : {SpinDirection::kLeft, SpinDirection::kRight}) {
        // Tries every whole degree of a turn in both directions. Where a peg bends the pointer,
        // turning back by 15 degrees must free it, or the wheel would come to rest against a peg.
        for (int angle = -360; angle < 0; ++angle) {
            // Tests whether there is a deflection at all, not whether its value is zero.
            if (!pointerDeflection(angle, direction)) continue;
            EXPECT_FALSE(pointerDeflection(angle - 15 * static_cast<int>(direction), direction)) << angle;
        }
    }
    // The deflection grows by a different factor on each side: 9 steps of 2.2 give -19.8, and 6
    // steps of 2.7 give 16.2. At -55 the pointer is bent in one direction only.
    EXPECT_FLOAT_EQ(pointerDeflection(-55, SpinDirection::kRight).value(), -9 * 2.2f);
    EXPECT_FLOAT_EQ(pointerDeflection(-2, SpinDirection::kLeft).value(), 6 * 2.7f);
    EXPECT_FALSE(pointerDeflection(-55, SpinDirection::kLeft));
    EXPECT_EQ(sectorAt(-70).coin, 500);
    EXPECT_EQ(sectorAt(13).coin, 200);
}

TEST_F(OlderLevelEnd, ADragSpinsTheWheelWhichPaysTheSectorUnderThePointer) {
    startAtHome();
    // A movement of 1 is too small to spin the wheel, while 12 to the left is enough.
    for (const float reach : {1.f, 40.f, -40.f, 90.f, -12.f}) {
        const double before = balance("coin");
        open("DailySpinDialog");
        touch("began", {384, 880});
        touch("moved", {384 + reach, 880});
        touch("ended", {384 + reach, 880});
        wait(12);
        // Finds the label that came to rest nearest to the pointer's height. Labels count from 1
        // and the table from 0, hence the subtraction.
        const int top = nearestTo(1366, "DailySpinDialog", "Text_coin", 1, 6);
        const bool wasSpun = std::abs(reach) > 1;
        EXPECT_EQ(balance("coin") - before, wasSpun ? TableDailySpin[top - 1].coin : 0) << reach;
        // A spun wheel is left by claiming, an unspun one by closing.
        tap("DailySpinDialog", wasSpun ? "Button_claim_prize" : "Button_close");
        wait(0.5);
        EXPECT_FALSE(isOpen("DailySpinDialog"));
    }
}

TEST_F(OlderLevelEnd, TheFreeHintsVideoPaysFromTheRangeEvenIfTheFlightIsCutShort) {
    enterLevel(100202);
    // A video closed early ends the prompt without a reward. It must not count either, as the
    // counter reads 1 after both rounds.
    setHost({{"video", "closed"}});
    open(kPrompt, {{"type", "freehintsVedio"}});
    tap(kPrompt, "Button_watch");
    wait(1.5);
    EXPECT_FALSE(isOpen(kPrompt));

    setHost({{"video", "reward"}});
    open(kPrompt, {{"type", "freehintsVedio"}});
    wait(35);
    tap(kPrompt, "Button_watch");
    wait(1.5);
    const int amount = std::stoi(textOf(kPrompt, "coin_Text"));
    EXPECT_TRUE(amount >= 40 && amount <= 60) << amount;
    tap(kPrompt, "Button_collect");
    // Leaves the level right after collecting, while the coins are still flying; the full amount
    // must be there all the same.
    SceneManager::getInstance().gotoSession(kType::kSession::kMain);
    wait(2);
    EXPECT_EQ(balance("coin"), 500 + amount);
    EXPECT_EQ(saved("freeHintCount"), "1");
}

TEST_F(OlderLevelEnd, TheJarPaysDoubleForAVideoAndOnceWithout) {
    enterLevel(100202);
    for (const bool watches : {true, false}) {
        // Filled anew for each round, so that there is a prize to claim both times.
        SaveManager::getInstance().saveCurExtraInfos(1, 99);
        const double before = balance("coin");
        open("ExtraWordsDialog");
        const int prize = std::stoi(textOf("ExtraWordsDialog", "Text_num"));
        tap("ExtraWordsDialog", "Button_claim");
        wait(0.5);
        tap(kPrompt, watches ? "Button_watch" : "Button_close");
        wait(1.5);
        // The collect button belongs to the path with a video. Without one, closing the prompt
        // pays the prize once.
        if (watches) tap(kPrompt, "Button_collect");
        wait(3);
        EXPECT_EQ(balance("coin") - before, watches ? 2 * prize : prize);
    }
}

TEST_F(OlderLevelEnd, LeavingTheLevelForfeitsNoPrizeThatIsAlreadyWon) {
    enterLevel(100202);
    open(kPrompt, {{"type", "collectCoins"}, {"coin", 25}});
    run("back");
    waitFor("LoginTopEntry");
    // Going back pays the doubled offer: 25 coins become 50, and 500 become 550.
    EXPECT_EQ(balance("coin"), 550);

    enterLevel(100202);
    // Equal bounds fix the prize at 110, so leaving while the reels turn must bring the 550 coins
    // to 660.
    open("TigerMachineDialog", {{"randomStart", 110}, {"randomFinish", 110}});
    tap("TigerMachineDialog", "Button_spine");
    run("back");
    waitFor("LoginTopEntry");
    EXPECT_EQ(balance("coin"), 660);
}

TEST_F(OlderLevelEnd, TheLastStarChosenCounts) {
    enterLevel(100202);
    // Three stars come first because they leave the flag empty; after four stars it would already
    // read "yes".
    for (const auto& [star, flag] : {std::pair("Button_three", ""), std::pair("Button_four", "yes")}) {
        open("RateAppDialog");
        tap("RateAppDialog", star);
        tap("RateAppDialog", "Button_1");
        wait(0.5);
        EXPECT_EQ(saved("ratedAppFlag"), flag);
    }

    open("LevelEvaluateDialog");
    // The first press comes before a star is chosen and must send nothing. Of the two stars after
    // it the later one counts, so the single record ends with 1.
    for (const char* button : {"Button_1", "Button_three", "Button_one", "Button_1"})
        tap("LevelEvaluateDialog", button);
    wait(0.5);
    EXPECT_THAT(sandbox().logRecords(), Contains(testing::StartsWith("Evaluate")).Times(1));
    EXPECT_THAT(sandbox().logRecords(), Contains(EndsWith(",100202,1,")));
}

}  // namespace
}  // namespace qm
