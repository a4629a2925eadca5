#include "player/money/MergeRules.h"

#include <algorithm>

namespace qm {

double withdrawnHeld(const MoneyAtMerge& money) {
    return std::max(money.mostHeld ? std::min(money.withdrawn, *money.mostHeld) : money.withdrawn, 0.0);
}

double mergedMoney(const MoneyAtMerge& money) {
    const double figure = money.backend + money.earned;
    if (money.inStep) return std::max(figure + money.device - *money.inStep, 0.0);
    return std::max({money.device, figure - withdrawnHeld(money), 0.0});
}

}  // namespace qm
