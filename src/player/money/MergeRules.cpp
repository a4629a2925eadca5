#include "player/money/MergeRules.h"

#include <algorithm>

namespace qm {

double withdrawnHeld(const MoneyAtMerge& money) {
    return std::max(money.mostHeld ? std::min(money.withdrawn, *money.mostHeld) : money.withdrawn, 0.0);
}

double mergedMoney(const MoneyAtMerge& money) {
    if (money.inStep) return std::max(money.backend + money.device - *money.inStep, 0.0);
    return std::max({money.device, money.backend - withdrawnHeld(money), 0.0});
}

}  // namespace qm
