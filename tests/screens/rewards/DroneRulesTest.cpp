/*
 * Checks the rules that decide when a drone comes and what it brings, without starting a game. The
 * timing tests set up a UAVState by hand and feed it one moment per second through nextDrone, so
 * the state carries over from one search to the next. The prize tests need no such state: a purse
 * picks a row of weights, and a roll, the level and the cap turn those weights into a prize.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "base/Json.h"
#include "base/Random.h"
#include "screens/rewards/DronePrizeRules.h"
#include "screens/rewards/DroneRules.h"

namespace qm {
namespace {

using enum UAVRewardType;

/// The first second from `moment.now` on at which a drone is sent; -1 if none is for a long while.
std::int64_t nextDrone(UAVState& drone, DroneMoment moment) {
    // The end is fixed before the loop moves moment.now, so at most 1000 seconds are tried: from
    // 1000, the last one is 1999.
    for (const std::int64_t end = moment.now + 1000; moment.now < end; ++moment.now) {
        if (!tickDrone(drone, moment)) continue;
        // tickDrone only tells that a drone is due. The sending must be noted here, so that a
        // later search on the same state starts after it.
        noteDroneSent(drone, moment.now);
        return moment.now;
    }
    return -1;
}

TEST(DroneRules, TheFirstComesAtAnyLevelAndIdleOnesFromLevelSix) {
    UAVState drone{.gameTime = 1000, .isGameIdel = true};
    EXPECT_EQ(nextDrone(drone, {.now = 1000, .level = 1, .isCovered = true}), -1);
    // The covered board held back even the first drone. The clock then returns to 1000, and the
    // drone comes 180 seconds after gameTime.
    EXPECT_EQ(nextDrone(drone, {.now = 1000, .level = 1}), 1180);
    EXPECT_EQ(nextDrone(drone, {.now = 1180, .level = 5}), -1);
    // Level 5 got nothing from the same second on. Level 6 gives 1180 + 301 + 10 = 1491, where the
    // last 10 are the idle stretch.
    EXPECT_EQ(nextDrone(drone, {.now = 1180, .level = 6}), 1180 + 301 + 10);
}

TEST(DroneRules, AStrokeRestartsTheIdleStretch) {
    UAVState drone{.firstShowed = true, .isGameIdel = true};
    tickDrone(drone, {.now = 1000, .level = 6});
    drone.isGameIdel = false;
    tickDrone(drone, {.now = 1009, .level = 6});
    drone.isGameIdel = true;
    // Idle since 1000, the drone would be due at 1010. The stroke at 1009 makes the ten seconds
    // begin again at 1010, hence 1020.
    EXPECT_EQ(nextDrone(drone, {.now = 1010, .level = 6}), 1020);
}

TEST(DroneRules, ErrorsCountOnlyWhileADroneMayCome) {
    for (UAVState drone : {UAVState{}, UAVState{.firstShowed = true, .isLock = true}}) {
        EXPECT_FALSE(countDroneError(drone, {.treasureCount = 1}));
        EXPECT_EQ(drone.errorCount, 0);
    }
    UAVState drone{.firstShowed = true};
    EXPECT_FALSE(countDroneError(drone, {.isCovered = true}));
    // A count of -3 falls back to ten errors. That the tenth of these calls the drone, not the
    // ninth, shows that the error on the covered board was not counted.
    for (int error = 1; error <= 10; ++error) EXPECT_EQ(countDroneError(drone, {.treasureCount = -3}), error == 10);
    noteDroneSent(drone, 0);
    for (int error = 1; error <= 2; ++error) EXPECT_EQ(countDroneError(drone, {.treasureCount = 2}), error == 2);
}

TEST(DroneRules, TwoRefusedBoxesLockAndTheCountOutlastsTheLock) {
    UAVState drone{.firstShowed = true, .errorCount = 4, .isGameIdel = true};
    noteBoxRefused(drone, 1000);
    EXPECT_FALSE(drone.isLock);
    noteBoxRefused(drone, 1000);
    // The second refusal locks for 300 seconds, and ten idle ones follow: 1000 + 300 + 10.
    EXPECT_EQ(nextDrone(drone, {.now = 1000, .level = 6}), 1310);

    // A single refusal locks now, because the two earlier ones still count. With treasureMinutes
    // at 1 the lock takes 60 seconds: 2000 + 60 + 10 = 2070.
    noteBoxRefused(drone, 2000);
    EXPECT_EQ(nextDrone(drone, {.now = 2000, .level = 6, .treasureMinutes = 1}), 2070);
}

TEST(DronePrizeRules, TheBalancesPickTheWeights) {
    // The upper bound belongs to its step: 10 is still in steps[1], 10.01 is in steps[2]. There
    // the second number picks the column, config_one at 99 and config_two at 100.
    const auto& steps = UAVRewardConfig;
    const std::pair<Purse, UAVWeights> cases[] = {
        {{5, 0}, steps[0].config_two},       {{10, 50}, steps[1].config_two},    {{10.01, 99}, steps[2].config_one},
        {{10.01, 100}, steps[2].config_two}, {{48.5, 500}, steps[8].config_two}, {{48.51, 0}, steps[9].config_one},
        {{-1, 0}, steps[9].config_two}};
    for (const auto& [purse, weights] : cases) EXPECT_EQ(droneWeightsFor(purse, {}), weights) << purse.money;

    // The start value must be 0.0, since std::accumulate adds in its type and an int would cut off
    // the fractions.
    const auto sum = [](const UAVWeights& weights) { return std::accumulate(weights.begin(), weights.end(), 0.0); };
    for (const UAVRewardStep& step : steps) {
        EXPECT_NEAR(sum(step.config_one), 1, 1e-9) << step.name;
        EXPECT_NEAR(sum(step.config_two), &step == &steps[8] ? 1.09 : 1, 1e-9) << step.name;
    }
}

TEST(DronePrizeRules, OnlyASoundRemoteStepServes) {
    const auto withBomb = [](const std::string& bomb) {
        return droneWeightsFor({}, *parseJson(R"({"config_two": {"step_one": {"bomb": )" + bomb +
                                              R"(, "props": 0, "coin_1": 0, "money_1": 0, "hint": 0, "money_2": 0,
                                                 "coin_2": 0}}})"));
    };
    EXPECT_EQ(withBomb("1"), UAVWeights{1});
    // These three are valid JSON but no weights. One of them is enough to drop the whole remote
    // step in favour of the built-in one.
    for (const char* bad : {"null", "-1", "\"many\""}) EXPECT_EQ(withBomb(bad), UAVRewardConfig[0].config_two) << bad;
}

TEST(DronePrizeRules, ARollWinsItsKeyWithinTheGatesAndTheCap) {
    const UAVWeights nine = UAVRewardConfig[8].config_two;
    const UAVWeights one = UAVRewardConfig[0].config_two;
    // A prize below its level turns into 120 to 180 coins: the bomb needs level 12, props 6 and
    // tips 2. A roll beyond the sum of the weights, as 0.9 with {0.1}, gives 50 to 80 coins.
    const struct {
        UAVWeights weights;
        double roll;
        int level;
        bool isAboveCap;
        UAVRewardType kind;
        double low, high;
    } cases[] = {
        {nine, 0.3, 12, false, type_bomb, 1, 1},     {nine, 0.3, 11, false, type_coin, 120, 180},
        {nine, 0.5, 6, false, type_props, 1, 1},     {nine, 0.5, 5, false, type_coin, 120, 180},
        {nine, 0.95, 2, false, type_tips, 1, 1},     {nine, 0.95, 1, false, type_coin, 120, 180},
        {nine, 0.995, 12, false, type_coin, 50, 80}, {one, 0, 12, false, type_coin, 120, 180},
        {one, 0.9, 1, false, type_money, 0.5, 0.8},  {one, 0.9, 1, true, type_money, 0.01, 0.01},
        {{0.1}, 0.9, 12, false, type_coin, 50, 80},  {{0, 0, 0, 0, 0, 1}, 0.5, 1, false, type_money, 0.2, 0.5},
    };
    RandomSource random(1);
    for (const auto& test : cases) {
        // The index of the case; it can be computed only because the loop binds a reference into
        // the array.
        SCOPED_TRACE(&test - cases);
        const DronePrize prize = drawDronePrize(test.weights, test.roll, test.level, test.isAboveCap, random);
        EXPECT_EQ(prize.kind, test.kind);
        EXPECT_GE(prize.amount, test.low);
        EXPECT_LE(prize.amount, test.high);
    }
}

TEST(DronePrizeRules, TheTeaserCardsFollowTheBalances) {
    const std::tuple<Purse, double, UAVRewardType, UAVRewardType> cases[] = {
        {{9.99, 0}, 0.9, type_coin, type_money}, {{10, 50}, 0.33, type_bomb, type_money},
        {{10, 50}, 0.66, type_tips, type_coin},  {{10, 50}, 0.67, type_props, type_coin},
        {{10, 100}, 0.5, type_bomb, type_money}, {{10, 100}, 0.51, type_coin, type_money}};
    for (const auto& [purse, roll, first, second] : cases) {
        EXPECT_EQ(pickCardOne(purse, roll), first) << roll;
        EXPECT_EQ(pickCardTwo(purse, roll), second) << roll;
    }
}

}  // namespace
}  // namespace qm
