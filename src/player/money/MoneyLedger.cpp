#include "player/money/MoneyLedger.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qm {
namespace {

constexpr double kEmptyAccountCoins = 500;

}  // namespace

MoneyLedger::MoneyLedger(MoneyPorts ports, Signal<float>& frames) : _tPorts(ports) {
    frames.connect(*this, [this](float) { tick(); });
}

MergedBalances MoneyLedger::signIn(const LoginFigures& login) {
    const MoneyPorts& ports = _tPorts;
    _tSession.signIn(login.userId);
    _tBalances.signIn(login.userId);
    _tInvitations.signIn(login.userId);

    const bool isEmptyAccount = login.coins == 0 && login.money == 0;
    const double coinsThere = isEmptyAccount ? kEmptyAccountCoins : login.coins;
    const MergedBalances merged{
        std::max(ports.wallet.balance(kType::kFinance::kCoin), coinsThere),
        _tBalances.merge(login.userId, ports.wallet.balance(kType::kFinance::kMoney), login.money)};
    _tBalances.coinsRead(login.userId, login.coins);
    ports.wallet.settle(kType::kFinance::kCoin, merged.coins);
    ports.wallet.settle(kType::kFinance::kMoney, merged.money);

    // Only when the account's figures lack what the merge gave, or may lack a report; and always for an empty account,
    // whose coins the backend does not know of.
    const bool isNews = merged.coins != login.coins || merged.money != login.money;
    if (isEmptyAccount || isNews || _tBalances.isOwedOrInDoubt()) _tBalances.synData();
    _tInvitations.sendOwedProgress();
    _tSession.doWhatCameDue();
    sessionChanged.emit();
    return merged;
}

void MoneyLedger::switchStarted() {
    _tSession.switchStarted();
    sessionChanged.emit();
}

MergedBalances MoneyLedger::switchWhole(const LoginFigures& login) {
    _tSession.switchEnded();
    return signIn(login);
}

void MoneyLedger::switchFailed() {
    _tSession.switchEnded();
    // What came due meanwhile waited for the session that holds again.
    _tSession.doWhatCameDue();
    sessionChanged.emit();
}

void MoneyLedger::tick() {
    const double now = _tPorts.clock.now().runSeconds;
    const double last = std::exchange(_fLastTick, now);
    const auto hasEnded = [&](const std::vector<double>& ends) {
        return std::ranges::any_of(ends, [&](double end) { return last < end && end <= now; });
    };
    if (hasEnded(_tWithdrawals.doubtEndTimes())) _tWithdrawals.checkAfterDoubt();
    if (hasEnded(_tBalances.doubtEndTimes())) _tBalances.checkAfterDoubt();
    if (hasEnded(_tInvitations.doubtEndTimes())) _tInvitations.checkAfterDoubt();
}

}  // namespace qm
