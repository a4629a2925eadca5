#include "player/money/MergeRules.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

/// A little less than a cent, so that two figures a whole cent apart are never one, whatever the rounding of doubles.
constexpr double kUnderACent = 0.01 - 1e-9;

}  // namespace

bool isSameToTheCent(double one, double other) { return std::abs(one - other) < kUnderACent; }

double mergedCoins(double device, double backend, bool isEmptyAccount) {
    return std::max(device, isEmptyAccount ? kEmptyAccountCoins : backend);
}

double withdrawnHeld(const MoneyAtMerge& money) {
    const bool holdsLess = money.mostHeld && !isSameToTheCent(money.withdrawn, *money.mostHeld);
    return std::max(holdsLess ? std::min(money.withdrawn, *money.mostHeld) : money.withdrawn, 0.0);
}

double mergedMoney(const MoneyAtMerge& money) {
    const double figure = money.backend + money.earned;
    if (money.inStep && isSameToTheCent(money.backend, *money.inStep))
        return std::max(money.device + money.earned, 0.0);
    if (money.inStep) return std::max(figure + money.device - *money.inStep, 0.0);
    return std::max({money.device, figure - withdrawnHeld(money), 0.0});
}

}  // namespace qm
