/*
 * Clears levels and checks the result dialog, the reward it can open and the ways on from there.
 * The fixture's clear() solves a level and stops once the result is up, so each test starts with
 * the player's next tap. Taps are often doubled or followed by leaving, because energy, coins and
 * rewards must be booked exactly once whatever the player does during an animation.
 */
#include <algorithm>

#include "engine/gfx/SpriteFrameCache.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

using kType::kFinance;
using testing::Contains;
using testing::ElementsAre;

constexpr const char* kResult = "GameWinDialog";
constexpr const char* kReward = "MoneyDialog";

class Result : public LevelTest {
protected:
    void clear(int sectionID) {
        enterLevel(sectionID);
        wait(1.5);  // An unlock effect may hold the wheel.
        solveLevel();
        wait(0.6);
    }
};

TEST_F(Result, TheFirstLevelOpensItsRewardAndNextSpendsOneEnergy) {
    clear(100101);
    EXPECT_EQ(textOf(kResult, "lv"), "Level 1");
    EXPECT_EQ(textOf(kResult, "par"), "1 / 5");
    EXPECT_EQ(textOf(kResult, "btnlv"), "Level 2");
    EXPECT_EQ(balance("Brilliance"), 1);
    EXPECT_EQ(textOf(kResult, "brillianceNode/Text_1"), "1");
    tap(kReward, "Button_2");
    wait(0.6);

    const double energy = balance("strength");
    tap(kResult, "Button_13");
    tap(kResult, "Button_13");
    // Three taps with no time between them: only the first may count. A second Next would cost
    // another energy, and the last button would lead home.
    tap(kResult, "Button_1");
    wait(2);
    waitForLevel();
    EXPECT_EQ(level()["id"].asInt(), 100102);
    EXPECT_EQ(balance("strength"), energy - 1);
    EXPECT_EQ(SaveManager::getInstance().openLevelId, 100102);
}

// Its layout is built while the level is made, and waits with its sheets; a level left for home lets them go.
TEST_F(Result, ALevelBuildsItsResultAheadAndLetsItGoWhenLeft) {
    // Uses one frame of the dialog's sheet as a sign that the whole layout is loaded.
    const auto isHeld = [] { return SpriteFrameCache::getInstance().hasFrame("GameWinDialogViewRes1/sky.png"); };
    enterLevel(100102);
    EXPECT_TRUE(isHeld());
    run("session", {{"kind", "kMain"}});
    wait(2);
    EXPECT_FALSE(isHeld());
}

TEST_F(Result, TheBackKeyDuringTheEnergysFlightLeadsHomeWithTheLevelPaid) {
    clear(100102);
    tap(kResult, "Button_13");
    wait(0.6);
    // Next has been paid but the level is not open yet. Leaving now must not lose it: home opens,
    // and level 100103 stays unlocked.
    back();
    wait(5);
    EXPECT_EQ(state()["session"].asText(), "kMain");
    EXPECT_FALSE(isOpen("TranslateLayer"));
    EXPECT_EQ(SaveManager::getInstance().openLevelId, 100103);
}

TEST_F(Result, WithoutEnergyNextOffersSomeAndThenGoesOn) {
    clear(100102);
    // Takes far more than a level costs, so Next cannot be paid and the time to the next energy
    // appears.
    FinanceManager::getInstance().subValueByFinanceType(kFinance::kStrength, 99);
    EXPECT_TRUE(isVisible(kResult, "timeText"));
    tap(kResult, "Button_13");
    wait(0.6);
    tap("BuyStrength", "Button_1");
    wait(5);
    waitForLevel();
    // Next was tapped once, before the energy was there. The game goes on by itself after the
    // offer is taken.
    EXPECT_EQ(level()["id"].asInt(), 100103);
}

TEST_F(Result, TheVideoBonusGrowsWithBrillianceAndIsPaidEvenIfThePlayerLeaves) {
    enterLevel(100102);
    SaveManager::getInstance().setLevelBrilliance(6);
    solveLevel();
    wait(0.6);
    EXPECT_EQ(textOf(kResult, "Text_1"), "+130");
    // The saved brilliance is already cleared while the label still offers +130, so the amount has
    // to be fixed when the dialog opens.
    EXPECT_EQ(SaveManager::getInstance().levelBrilliance, 0);

    const double coins = balance("coin");
    tap(kResult, "Button_2");
    tap(kResult, "Button_2");
    wait(0.7);
    EXPECT_FALSE(isVisible(kResult, "Button_2"));
    // The player leaves after asking for the bonus. It still arrives, once, with one click logged
    // for two taps.
    tap(kResult, "Button_1");
    wait(3);
    EXPECT_EQ(state()["session"].asText(), "kMain");
    EXPECT_EQ(balance("coin"), coins + 130);
    EXPECT_EQ(std::ranges::count(events("AFB"), "level_coin_click"), 1);
}

TEST_F(Result, TheBoxOpensTheRewardAtAChaptersEnd) {
    clear(100105);
    // The reward is not there together with the result but follows by itself, so the test waits
    // for it.
    EXPECT_FALSE(isOpen(kReward));
    waitFor(kReward, 2);
    wait(0.6);
    const double before = balance("UserMoney");
    // The label starts with a plus sign, which stod accepts: "+1.5" reads as 1.5.
    const double prize = std::stod(textOf(kReward, "numTip"));
    tap(kReward, "Button_1_0");
    wait(2);
    EXPECT_NEAR(balance("UserMoney"), before + prize, 1e-6);
    EXPECT_THAT(events("AFB"), Contains("cash_reward_video_success"));
}

TEST_F(Result, WithNoVideoReadyTheRewardIsGrantedOnce) {
    setHost({{"video", "none"}});
    startAtHome();
    open(kReward, {{"rewardType", kFinance::kMoney}, {"count", 1.5}});
    EXPECT_EQ(textOf(kReward, "numTip"), "+1.5");
    const double before = balance("UserMoney");
    tap(kReward, "Button_1_0");
    tap(kReward, "Button_1_0");
    wait(2);
    // Without a video the reward is given directly, and the second tap must not make it 3.
    EXPECT_EQ(balance("UserMoney"), before + 1.5);
}

TEST_F(Result, ScreensThatNeedALevelCloseWithoutOne) {
    startAtHome();
    const Value balances = state()["balances"];
    // Each of these works on a level that does not exist here. They have to close by themselves,
    // leave home as the only layer and change no balance.
    for (const char* screen : {kResult, "BombDialog", "PointDialog", "StuckRewardLayer"}) open(screen);
    wait(3);
    EXPECT_THAT(textsOf(state()["layers"]), ElementsAre("LoginTopEntry"));
    EXPECT_THAT(textsOf(state()["dialogs"]), ElementsAre());
    EXPECT_EQ(state()["balances"], balances);
}

}  // namespace
}  // namespace qm
