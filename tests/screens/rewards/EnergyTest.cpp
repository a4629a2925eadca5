/*
 * Covers the two ways to new energy: the shop that opens when a level cannot be paid for, and the
 * offer for time spent away. Coins or a video pay for the first, a video for the second. The price
 * is taken and the energy credited at different moments, so the tests tap twice, go home, quit or
 * close a dialog in between and then compare the balances.
 */
#include "player/finance/FinanceManager.h"
#include "screens/rewards/RewardsTest.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;

class EnergyTest : public RewardsTest {
protected:
    // The energy is put in place before the start, the coins after it. The journal is cleared
    // last, so that a test sees only what its own taps cause.
    void pressPlayWithoutEnergy(int coins) {
        put({{"strength", "0"}});
        startAtHome();
        // After the login, which gives a new account coins of its own.
        FinanceManager::getInstance().setValueByFinanceType(kType::kFinance::kCoin, coins);
        tap("LoginTopEntry", "startBtn");
        waitFor("BuyStrength");
        wait(0.5);
        clearJournal();
    }

    // The clock moves first, because the game works out the time away when it comes to the
    // foreground. Zero seconds stand for a plain return.
    void comeBackAfter(int seconds) {
        run("clock", {{"add", seconds}});
        run("foreground");
        wait(0.5);
    }
};

TEST_F(EnergyTest, CoinsBuyEnergyOnceAndTheLevelStartsEvenWithTheServerDown) {
    pressPlayWithoutEnergy(500);
    takeServerDown();
    tap("BuyStrength", "Button_1");
    tap("BuyStrength", "Button_1");
    // The energy is not there yet right after the tap; it arrives later, and the level starts
    // after that.
    EXPECT_EQ(balance("strength"), 0);

    waitForLevel();
    // The second tap cost nothing: 500 - 200 = 300. The purchase gives 2 energy, and the level
    // that starts takes 1 of them.
    EXPECT_EQ(balance("coin"), 300);
    EXPECT_EQ(balance("strength"), 1);
}

TEST_F(EnergyTest, TooFewCoinsAreRefusedAndAVideoServesInstead) {
    // One coin short of the price of 200.
    pressPlayWithoutEnergy(199);
    tap("BuyStrength", "Button_1");
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre("Not enough coins"));

    tap("BuyStrength", "Button_2");
    waitForLevel();
    EXPECT_EQ(balance("coin"), 199);
    EXPECT_EQ(balance("strength"), 1);
    EXPECT_THAT(events("TGA"), Contains("ad_rv_show"));
}

TEST_F(EnergyTest, TheResultScreenGoesOnAfterAPurchase) {
    put({{"strength", "0"}});
    startAtHome();
    enterLevel(levelID(2));
    solveLevel();
    wait(5);
    tap("GameWinDialog", "Button_13");
    wait(0.5);
    tap("BuyStrength", "Button_1");
    wait(8);
    // The win had asked for level 3, and the purchase resumes that request without another tap on
    // the result screen.
    EXPECT_EQ(level()["name"], 3);
    EXPECT_EQ(balance("strength"), 1);
}

TEST_F(EnergyTest, AWaitForAVideoBlocksBothButtonsUntilItIsGivenUp) {
    pressPlayWithoutEnergy(200);
    setHost({{"video", "none"}});
    tap("BuyStrength", "Button_2");
    // There are enough coins for this tap, so only the pending video can be what stops it.
    tap("BuyStrength", "Button_1");
    wait(33);
    EXPECT_EQ(balance("coin"), 200);
    // The list is exact, so a tap on the coin button that got through during the wait would add an
    // event and fail here.
    EXPECT_THAT(events("AFB"), ElementsAre("energy_buy_ads", "energy_buy_ads_fail"));
    EXPECT_TRUE(isVisible("BuyStrength", "Node_1"));

    tap("BuyStrength", "Button_1");
    EXPECT_EQ(balance("coin"), 0);
}

TEST_F(EnergyTest, BoughtEnergySurvivesGoingHomeAndQuitting) {
    pressPlayWithoutEnergy(500);
    tap("BuyStrength", "Button_1");
    goHome();
    wait(kPaidSeconds);
    // All 2 are left, since going home also gives up the level that the purchase would have
    // started.
    EXPECT_EQ(balance("strength"), 2);
    EXPECT_EQ(state()["session"], "kMain");

    open("BuyStrength");
    tap("BuyStrength", "Button_1");
    quit();
    startAtHome();
    EXPECT_EQ(balance("strength"), 4);
    // Two purchases were charged once each: 500 - 200 - 200.
    EXPECT_EQ(balance("coin"), 100);
}

TEST_F(EnergyTest, TimeAwayIsOfferedForAVideoAndLostWhenDeclined) {
    put({{"strength", "2"}});
    startAtHome();
    comeBackAfter(700);
    EXPECT_EQ(textOf("GainOffStrength", "addCount"), "+3");
    tap("GainOffStrength", "Button_2");
    wait(kPaidSeconds);
    EXPECT_EQ(balance("strength"), 5);
    EXPECT_EQ(saved("addStrangthOffCount"), "3");

    comeBackAfter(700);
    tap("GainOffStrength", "noBtn");
    wait(0.5);
    // A return without new time away offers nothing, so the declined energy was dropped and not
    // put off.
    comeBackAfter(0);
    EXPECT_FALSE(isOpen("GainOffStrength"));
    EXPECT_EQ(balance("strength"), 5);
}

TEST_F(EnergyTest, AVideoThatEndsDuringThePopOutStillPaysAndMayPassTheMaximum) {
    startAtHome();
    const double energy = balance("strength");
    open("GainOffStrength", {{"strenghtNum", 4}});
    tap("GainOffStrength", "Button_2");
    wait(0.25);
    // The dialog is closed while the video still runs, so its end falls into the closing
    // animation.
    tap("GainOffStrength", "Button_3");
    wait(1);
    EXPECT_FALSE(isOpen("GainOffStrength"));
    EXPECT_EQ(balance("strength"), energy + 4);
}

}  // namespace
}  // namespace qm
