/*
 * Works out what the drone's box hints at and what it holds, from the purse, the level and the
 * caller's rolls. droneWeightsFor chooses a set of weights, and drawDronePrize walks that set to a
 * lot and draws an amount from the lot's range. Weights and lots are matched by index alone, so
 * their orders must change together.
 */
#include "screens/rewards/DronePrizeRules.h"

#include <algorithm>

#include "base/Random.h"

namespace qm {
namespace {

using enum UAVRewardType;

constexpr double kSomeMoney = 10;
constexpr int kFewCoins = 100;
constexpr double kCappedMoney = 0.01;

/// What a weight key wins: from `low` to `high` coins, cents or tools.
struct Lot {
    UAVRewardType kind;
    int low;
    int high;
    // Below this level the lot is replaced by kManyCoins.
    int fromLevel = 0;
};

constexpr Lot kManyCoins{type_coin, 120, 180};
/// In the order of kUAVWeightKeys.
constexpr std::array<Lot, kUAVWeightKeys.size()> kLots{{{type_bomb, 1, 1, 12},
                                                        {type_props, 1, 1, 6},
                                                        kManyCoins,
                                                        {type_money, 50, 80},
                                                        {type_tips, 1, 1, 2},
                                                        {type_money, 20, 50},
                                                        {type_coin, 50, 80}}};

// A negative sum takes the last step. The search stops one short of the end, so a sum above every
// maxMoney also lands on the last step and the result can be dereferenced.
const UAVRewardStep& stepFor(double money) {
    if (money < 0) return UAVRewardConfig.back();
    return *std::find_if(UAVRewardConfig.begin(), UAVRewardConfig.end() - 1,
                         [money](const UAVRewardStep& step) { return money <= step.maxMoney; });
}

const Lot& lotFor(const UAVWeights& weights, double roll) {
    double sum = 0;
    for (std::size_t key = 0; key < weights.size(); ++key) {
        sum += weights[key];
        // Without the zero test, a roll of 0 would win a leading key of weight 0. With weights
        // that begin 0, 0.2, 0.3, rolls of 0 and 0.2 win the second lot and 0.25 the third.
        if (weights[key] != 0 && roll <= sum) return kLots[key];
    }
    return kLots.back();
}

}  // namespace

UAVRewardType pickCardOne(Purse purse, double roll) {
    if (purse.money < kSomeMoney) return type_coin;
    if (purse.coins < kFewCoins) return roll <= 0.33 ? type_bomb : roll <= 0.66 ? type_tips : type_props;
    return roll <= 0.5 ? type_bomb : type_coin;
}

// Coins appear here only in the case where pickCardOne shows a tool, which keeps the two cards
// different.
UAVRewardType pickCardTwo(Purse purse, double roll) {
    return purse.money >= kSomeMoney && purse.coins < kFewCoins && roll > 0.5 ? type_coin : type_money;
}

UAVWeights droneWeightsFor(Purse purse, const Value& remote) {
    const bool isShortOfCoins = purse.money > kSomeMoney && purse.coins < kFewCoins;
    const UAVRewardStep& step = stepFor(purse.money);
    const Value& remoteStep = remote[isShortOfCoins ? "config_one" : "config_two"][step.name];

    UAVWeights weights;
    // A weight that cannot be read becomes -1, so a single bad entry fails the check below and the
    // whole remote set gives way to the built-in one.
    std::ranges::transform(kUAVWeightKeys, weights.begin(),
                           [&](const char* key) { return remoteStep[key].asNumber(-1); });
    if (std::ranges::all_of(weights, [](double weight) { return weight >= 0; })) return weights;
    return isShortOfCoins ? step.config_one : step.config_two;
}

DronePrize drawDronePrize(const UAVWeights& weights, double roll, int level, bool isAboveCap, RandomSource& random) {
    const Lot& won = lotFor(weights, roll);
    // A bomb won at level 11 becomes 120 to 180 coins; at level 12 it stays a bomb.
    const Lot& lot = level >= won.fromLevel ? won : kManyCoins;
    const double count = random.between(lot.low, lot.high);
    if (lot.kind != type_money) return {lot.kind, count};
    // Money lots are in cents: a draw of 65 pays 0.65 dollars.
    return {type_money, isAboveCap ? kCappedMoney : count / 100};
}

}  // namespace qm
