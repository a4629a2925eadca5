#pragma once

#include <array>

#include "base/Value.h"

// The host's remote configurations. Each call asks the host anew, and what is missing or malformed has a default.

namespace qm {

/// {Rewards, data} for the chapter-end draw and for the cash box's; nil when the host has none.
Value getRewardConfig();
Value getCashRewardConfig();

/// The result screen's video bonus.
struct LevelCoinReward {
    int coin_level_num = 100;
    int coin_reward = 1;      ///< 1: the bonus is offered.
    int brilliance_coin = 5;  ///< Added for each point of brilliance.
};
LevelCoinReward getLevelCoinReward();

/// The art of cash rewards: 0 the payment service's, 1 dollars.
int getCashRewardLevelType();
/// Whether that art shows on iOS.
bool getCashRewardLevelShow();

/// The caps of the first ten days, in dollars.
using MoneyLimits = std::array<double, 10>;
MoneyLimits getMoneyLimit();
/// After the tenth day the cap grows by 20 cents a day.
double moneyCapOfDay(const MoneyLimits& limits, int day);
/// Today's cap. Prizes shrink while the balance is above it.
double getDayMoneyCount();

}  // namespace qm
