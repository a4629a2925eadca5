#pragma once

#include <string>

#include "base/Service.h"
#include "base/Signal.h"
#include "player/money/BalanceBook.h"
#include "player/money/InvitationBook.h"
#include "player/money/MoneySession.h"
#include "player/money/WithdrawalBook.h"
#include "player/user/AccountFigures.h"

namespace qm {

/// Money in flight, in one place: every request that moves money (the withdrawal, the invitation report, the extra
/// claim) and every report of the balance and of invitation progress, each with the account it belongs to, and what
/// that account's lists have shown. Each topic is a book of its own; screens and flows ask them and show the answer.
///
/// Rules shared by every book:
/// - A request leaves only after its record is committed (HttpRequest::afterCommit); when the save cannot be written,
///   it does not leave, and the player is told.
/// - A reply is read by the form of its kind (BackendReply.h). An acceptance settles at once. Anything else leaves the
///   request open until a readable list of its account shows what the backend did, and "failed" is told only as
///   listTellsFailed allows (FailureRules.h).
/// - A request is booked under the account whose session sends it (MoneySession), and only lists of that account
///   settle it.
/// - A login's money is applied here, whole, once the login is whole (signIn).
class MoneyLedger : public Service<MoneyLedger> {
public:
    /// The books use `ports` and nothing else of the game, and see `frames` once a frame for the minutes that end.
    /// Both outlive the ledger.
    MoneyLedger(MoneyPorts ports, Signal<float>& frames);

    const MoneySession& session() const { return _tSession; }
    WithdrawalBook& withdrawals() { return _tWithdrawals; }
    BalanceBook& balances() { return _tBalances; }
    InvitationBook& invitations() { return _tInvitations; }

    /// A login is whole, and its session is the one saved now: in one step, `login.userId` becomes the account of the
    /// session, every book signs in to it, the balances are merged with its figures, and the reports that it owes go.
    /// The coins keep the larger of the device's and the account's; an account with neither starts with 500 coins. The
    /// money is weighed by mergedMoney (MergeRules.h).
    MergedBalances signIn(const LoginFigures& login);
    /// A switch to another account has begun: until its login is whole (switchWhole) or has failed (switchFailed), no
    /// account holds the session, and nothing that moves money leaves. What was under way stays with its account, and
    /// what comes due meanwhile is done once an account holds the session again, however the switch ends
    /// (MoneySession::keepUntilHeld).
    void switchStarted();
    /// The switch's login is whole: signIn. Should another switch still be under way, no account holds the session
    /// until that one ends as well, and what came due waits until then.
    MergedBalances switchWhole(const LoginFigures& login);
    /// The switch ended without its login: the account before it holds the session again, as if none had begun.
    void switchFailed();

    /// The account that holds the session may have changed: a switch began, or a login or a switch ended, after what
    /// came due meanwhile was done. A screen that shows an account's lists asks them again.
    Signal<> sessionChanged;

private:
    void tick();

    MoneyPorts _tPorts;
    MoneySession _tSession{_tPorts.store};
    BalanceBook _tBalances{_tPorts, _tSession};
    WithdrawalBook _tWithdrawals{_tPorts, _tSession, _tBalances};
    InvitationBook _tInvitations{_tPorts, _tSession, _tBalances};
    double _fLastTick = 0;
};

}  // namespace qm
