/*
 * Tests two rewards paid for by video: the box found while playing words and the bonus of a level.
 * What they hold varies, so the tests read the currency and the amount from the screen first and
 * compare the balance with that afterwards. Double taps check that the amount is paid once.
 */
#include "player/save/SaveManager.h"
#include "screens/rewards/RewardsTest.h"

namespace qm {
namespace {

class CashBoxTest : public RewardsTest {
protected:
    void findBox() {
        enterLevel(levelID(6));
        for (const std::string& word : wordsLeft()) {
            // Looked up before each word, since any of them can bring the box, and no more may be
            // played under it.
            if (!isOpen("WordReward")) playWord(word);
        }
        waitFor("WordReward");
        wait(0.5);
        clearJournal();
    }

    /// Opens the box, whose money shows as `moneyIcon`.
    void expectPaidAsShown(const char* moneyIcon) {
        const bool isCoins = isVisible("WordReward", "Sprite_8");
        EXPECT_EQ(isVisible("WordReward", moneyIcon), !isCoins);
        const char* currency = isCoins ? "coin" : "UserMoney";
        // Has to be read before the tap, while the box still shows its offer.
        const double expected = balance(currency) + amountIn("WordReward", "Text_3");

        tap("WordReward", "Button_2");
        tap("WordReward", "Button_2");
        wait(1);
        // The second tap must not start another video.
        EXPECT_EQ(videosAskedFor(), 1);
        EXPECT_NEAR(balance(currency), expected, 1e-9);
        EXPECT_TRUE(isVisible("WordReward", "openNode"));
        wait(2);
        EXPECT_FALSE(isOpen("WordReward"));
        EXPECT_EQ(saved("dayCashShowCount"), "1");
        EXPECT_EQ(SaveManager::getInstance().closeWordRewardCount, 0);
    }
};

TEST_F(CashBoxTest, PaysDiamondsWithTheServerDown) {
    startAtHome();
    takeServerDown();
    findBox();
    expectPaidAsShown("Sprite_10");
}

TEST_F(CashBoxTest, PaysDollarsInCashMode) {
    useCashMode();
    startAtHome();
    findBox();
    expectPaidAsShown("Sprite_9");
}

TEST_F(CashBoxTest, CanBeDeclinedOnlyAfterTwoSeconds) {
    startAtHome();
    open("WordReward");
    EXPECT_FALSE(isVisible("WordReward", "noBtn"));
    // Too early to decline: the count of 1 below comes from the button alone.
    back();
    wait(2);
    tap("WordReward", "noBtn");
    wait(0.5);
    EXPECT_EQ(SaveManager::getInstance().closeWordRewardCount, 1);
    EXPECT_EQ(saved("levelOpenMoneyReward"), "1");
    EXPECT_EQ(balance("UserMoney"), 0);
}

TEST_F(CashBoxTest, LevelsStillEndAfterItWasTakenDownWithItsSession) {
    startAtHome();
    findBox();
    // Leaves with the box still open, so it goes down with its session and not through a button.
    // The next level must not keep waiting for it.
    goHome();
    enterLevel(levelID(7));
    solveLevel();
}

TEST_F(CashBoxTest, TheLevelBonusPaysAsShownAndLeavesTheBoxCountsAlone) {
    startAtHome();
    open("GainCashReward");
    EXPECT_FALSE(isVisible("GainCashReward", "Button_3"));
    const char* currency = textOf("GainCashReward", "cashNum").starts_with("$") ? "UserMoney" : "coin";
    const double expected = balance(currency) + amountIn("GainCashReward", "cashNum");

    clearJournal();
    tap("GainCashReward", "Button_2");
    tap("GainCashReward", "Button_2");
    wait(kPaidSeconds);
    // Unlike the box, this bonus takes two videos, yet it pays its label once.
    EXPECT_EQ(videosAskedFor(), 2);
    EXPECT_NEAR(balance(currency), expected, 1e-9);
    EXPECT_FALSE(isOpen("GainCashReward"));
    EXPECT_EQ(saved("levelOpenMoneyReward"), "1");
    EXPECT_EQ(SaveManager::getInstance().dayCashShowCount, 0);
}

}  // namespace
}  // namespace qm
