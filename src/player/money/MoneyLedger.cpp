#include "player/money/MoneyLedger.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    const auto emitIfEnded = [&](const std::vector<double>& ends, Signal<>& ended) {
        if (std::ranges::any_of(ends, [&](double end) { return last < end && end <= now; })) ended.emit();
    };
    emitIfEnded(_tWithdrawals.doubtEnds(), withdrawalDoubtEnded);
    emitIfEnded(_tBalances.doubtEnds(), balanceDoubtEnded);
    emitIfEnded(_tInvitations.doubtEnds(), invitationDoubtEnded);
}

}  // namespace qm
