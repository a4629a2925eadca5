/*
 * Plays the drone through the running game: it flies over the board, a tap brings the box, and the
 * box leads by way of a video or a wait to the reward. The fixture skips the long waiting by
 * moving the clock and fixes the prize through the host's weight table, which has to be set before
 * the prize is drawn. Some tests open the box or the reward directly, where the flight does not
 * matter.
 */
#include "base/Json.h"
#include "data/TableUAVConfig.h"
#include "engine/audio/AudioEngine.h"
#include "flow/UAVData.h"
#include "screens/rewards/RewardsTest.h"

namespace qm {
namespace {

class DroneTest : public RewardsTest {
protected:
    /// Plays level 1 until the first drone is over the board.
    void awaitFirstDrone() {
        startAtHome();
        tap("LoginTopEntry", "startBtn");
        waitForLevel();
        wait(2);
        EXPECT_FALSE(isOpen("UAVLayer"));
        // Moving the clock replaces the real wait for the first drone, which must then appear
        // within moments.
        run("clock", {{"add", UAVConfig::firstTime}});
        waitFor("UAVLayer", 2);
        wait(6);
    }

    /// Has the host's table give only that weight key.
    void rigPrize(std::string_view winner) {
        Table weights;
        // With 1 for the winner and 0 for the others, the roll no longer matters. The table covers
        // step_one alone, so the balance has to be in the lowest step.
        for (const char* key : kUAVWeightKeys) weights.set(key, key == winner ? 1 : 0);
        setHost({{"getTreasureBonus", toJson(Table{{"config_two", Table{{"step_one", weights}}}})}});
    }

    void openBox() {
        // The button is hidden at first, so a tap without this wait would miss it.
        wait(2);
        tap("UAVOpenDialog", "button");
        // The long limit also covers the case without a video, in which the reward comes only
        // after a wait.
        waitFor("UAVReward", 40);
        wait(0.5);
    }

    static bool isHumming() { return !AudioEngine::getInstance().getLoopingEffects().empty(); }
};

TEST_F(DroneTest, ACaughtDronePaysWhatItShowsEvenWithTheServerDown) {
    rigPrize("money_1");
    awaitFirstDrone();
    takeServerDown();
    EXPECT_TRUE(isHumming());
    tap("UAVLayer", "sprite_1");
    EXPECT_FALSE(isHumming());
    EXPECT_FALSE(isVisible("UAVOpenDialog", "button"));
    openBox();

    EXPECT_TRUE(isVisible("UAVReward", "diamond_img"));
    const double prize = amountIn("UAVReward", "value_txt");
    tap("UAVReward", "btn_img");
    tap("UAVReward", "close_img");
    wait(kPaidSeconds);
    // The account starts with no money, so the balance equals the amount shown on the reward.
    EXPECT_DOUBLE_EQ(balance("UserMoney"), prize);
    EXPECT_FALSE(uavData().isLock);
    for (const char* count : {"drone_sum", "drone_click_sum", "drone_reward_sum"}) EXPECT_EQ(saved(count), "1");
}

TEST_F(DroneTest, AMissedDroneLocksAndWrongWordsCallOneAfterTheLock) {
    setHost({{"getTreasureCount", 1}});
    awaitFirstDrone();
    wait(13);
    EXPECT_FALSE(isHumming());
    // A limit of one error would call a drone for this wrong word, were it not for the lock left
    // by the missed one.
    playWord("TCA");
    EXPECT_FALSE(isOpen("UAVLayer"));

    run("clock", {{"add", UAVConfig::lockTime}});
    // The lock is over by the clock, but the game needs another second to notice it.
    wait(1.1);
    playWord("TCA");
    EXPECT_TRUE(isOpen("UAVLayer"));
}

TEST_F(DroneTest, TheEndOfALevelTakesTheDroneAwayWithoutALock) {
    awaitFirstDrone();
    solveLevel();
    EXPECT_FALSE(isOpen("UAVLayer"));
    EXPECT_FALSE(isHumming());
    EXPECT_FALSE(uavData().isLock);
}

TEST_F(DroneTest, OnlyBoxesClosedWithoutAPressOfOpenCountAsRefused) {
    startAtHome();
    setHost({{"video", "none"}});
    // Pressing open clears the count even though no video comes: 1, then 0, then 1 and 2, and the
    // second refusal in a row locks.
    for (const auto& [pressesOpen, refused] : {std::pair{false, 1}, {true, 0}, {false, 1}, {false, 2}}) {
        EXPECT_FALSE(uavData().isLock);
        open("UAVOpenDialog");
        wait(2);
        if (pressesOpen) tap("UAVOpenDialog", "button");
        tap("UAVOpenDialog", "img_close");
        wait(0.5);
        EXPECT_EQ(uavData().noOpenCount, refused);
    }
    EXPECT_TRUE(uavData().isLock);
    EXPECT_FALSE(isOpen("UAVReward"));
}

TEST_F(DroneTest, WithoutAVideoThePrizeComesAfterTheWait) {
    useCashMode();
    rigPrize("money_2");
    startAtHome();
    setHost({{"video", "none"}});
    open("UAVOpenDialog");
    openBox();
    EXPECT_THAT(events("AFB"), testing::Contains("drone_getbutton_click"));
    EXPECT_TRUE(isVisible("UAVReward", "money_img"));
}

TEST_F(DroneTest, APrizeSurvivesGoingHomeAndQuitting) {
    rigPrize("hint");
    startAtHome();
    enterLevel(levelID(2));
    const int hints = state()["tools"]["random"].asInt();
    open("UAVReward");
    EXPECT_EQ(textOf("UAVReward", "value_txt"), "x1");
    tap("UAVReward", "btn_img");
    wait(kPaidSeconds);
    open("UAVReward");
    // Nobody takes this prize. Leaving for home pays it, and quitting pays the next one, which
    // makes hints + 2 and then hints + 3.
    goHome();
    EXPECT_EQ(state()["tools"]["random"], hints + 2);

    enterLevel(levelID(2));
    open("UAVReward");
    quit();
    startAtHome();
    EXPECT_EQ(state()["tools"]["random"], hints + 3);
}

}  // namespace
}  // namespace qm
