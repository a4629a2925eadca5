#include "player/money/MoneyLedger.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Director.h"

namespace qm {

MoneyLedger::MoneyLedger() {
    Director::getInstance().updated.connect(*this, [this](float) { tick(); });
}

void MoneyLedger::signIn(const std::string& userId) {
    _tSession.signIn(userId);
    _tBalances.signIn(userId);
    _tInvitations.signIn(userId);
}

void MoneyLedger::tick() {
    const double now = Director::getInstance().getRunSeconds();
    const double last = std::exchange(_fLastTick, now);
    const auto ends = doubtEnds();
    if (std::ranges::any_of(ends, [&](double end) { return last < end && end <= now; })) doubtEnded.emit();
}

std::vector<double> MoneyLedger::doubtEnds() const {
    std::vector<double> ends = _tWithdrawals.doubtEnds();
    std::ranges::copy(_tBalances.doubtEnds(), std::back_inserter(ends));
    std::ranges::copy(_tInvitations.doubtEnds(), std::back_inserter(ends));
    return ends;
}

}  // namespace qm
