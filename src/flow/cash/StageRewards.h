#pragma once

#include "base/Value.h"

// The money prizes of a level, which shrink as the balance grows. `config` is the host's {Rewards, data}; without both
// members the built-in tables apply. Amounts of money are dollars.

namespace qm {

struct CashBoxPrize {
    double amount = 0;
    bool isCoins = false;
};

double drawStageReward(double balance, double dayCap, const Value& config);
CashBoxPrize drawStageCashReward(double balance, double dayCap, const Value& config);

}  // namespace qm
