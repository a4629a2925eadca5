#include "player/money/MoneyLedger.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "player/money/MergeRules.h"

namespace qm {

MoneyLedger::MoneyLedger(MoneyPorts ports, Signal<float>& frames) : _tPorts(ports) {
    frames.connect(*this, [this](float) { tick(); });
}

MergedBalances MoneyLedger::signIn(const LoginFigures& login) {
    const MoneyPorts& ports = _tPorts;
    ports.clock.loggedIn(login.loginMillis);
    _tSession.signIn(login.userId);
    _tBalances.signIn(login.userId);
    _tBalances.noteLoginRead(login.coins && login.money);
    _tInvitations.signIn(login.userId);

    // A figure that is unknown merges nothing: the device keeps its own balance of that currency.
    const bool isEmptyAccount = login.coins == 0 && login.money == 0;
    MergedBalances merged{ports.wallet.balance(kType::kFinance::kCoin), ports.wallet.balance(kType::kFinance::kMoney)};
    if (login.coins) {
        merged.coins = mergedCoins(merged.coins, *login.coins, isEmptyAccount);
        _tBalances.coinsRead(login.userId, *login.coins);
    }
    if (login.money) merged.money = _tBalances.merge(login.userId, merged.money, *login.money);
    ports.wallet.settle(kType::kFinance::kCoin, merged.coins);
    ports.wallet.settle(kType::kFinance::kMoney, merged.money);

    // Only when the account's figures lack what the merge gave, or may lack a report; and always for an empty account,
    // whose coins the backend does not know of. The balance book holds it back while a figure is unknown.
    const bool isNews = merged.coins != login.coins || !login.money || !isSameToTheCent(merged.money, *login.money);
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
