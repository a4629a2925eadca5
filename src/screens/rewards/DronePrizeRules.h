#pragma once

#include "base/Value.h"
#include "data/TableUAVConfig.h"

// What a drone's box shows, and what it holds. Money is in dollars; a roll lies in [0, 1).

namespace qm {

class RandomSource;

struct Purse {
    double money = 0;
    int coins = 0;
};

struct DronePrize {
    UAVRewardType kind = UAVRewardType::type_coin;
    double amount = 0;
};

// The two cards that hint at the contents. They never agree, and foretell nothing.
UAVRewardType pickCardOne(Purse purse, double roll);
UAVRewardType pickCardTwo(Purse purse, double roll);

/// `remote` is the host's table. A step that it lacks, or that is not seven sound weights, is the built-in one.
UAVWeights droneWeightsFor(Purse purse, const Value& remote);

/// A tool that the level does not offer yet turns into coins, and money shrinks to a cent above the day's cap. A roll
/// beyond the sum of the weights wins the few coins of the last key.
DronePrize drawDronePrize(const UAVWeights& weights, double roll, int level, bool isAboveCap, RandomSource& random);

}  // namespace qm
