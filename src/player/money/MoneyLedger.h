#pragma once

#include "base/Service.h"
#include "base/Signal.h"
#include "player/money/BalanceBook.h"
#include "player/money/InvitationBook.h"
#include "player/money/MoneyClock.h"
#include "player/money/MoneySession.h"
#include "player/money/WithdrawalBook.h"

namespace qm {

/// Money in flight, in one place: every request that moves money (the withdrawal, the invitation report, the extra
/// claim) and every report of the balance and of invitation progress, each with the account it belongs to, and what
/// that account's lists have shown. Each topic is a book of its own; screens and flows ask them and show the answer.
///
/// Rules shared by every book:
/// - A request leaves only after its record is committed (HttpRequest::afterCommit); when the save cannot be written,
///   it does not leave, and the player is told.
/// - An acceptance (MoneyReply::kAccepted) settles at once. Anything else leaves the request open until a readable list
///   of its account shows what the backend did, and "failed" is told only as listTellsFailed allows.
/// - Only lists of the account that sent a request settle it.
class MoneyLedger : public Service<MoneyLedger> {
public:
    MoneyLedger();

    MoneyClock& clock() { return _tClock; }
    const MoneySession& session() const { return _tSession; }
    WithdrawalBook& withdrawals() { return _tWithdrawals; }
    BalanceBook& balances() { return _tBalances; }
    InvitationBook& invitations() { return _tInvitations; }

    /// A login's merge is about to make `userId` the account of the session held now: every book books under it.
    void signIn(const std::string& userId);

    // The minute of doubt of some request or report of that book has just ended in this run. A screen that shows one
    // asks for its list again, and shows the outcome.
    Signal<> withdrawalDoubtEnded;
    Signal<> balanceDoubtEnded;
    Signal<> invitationDoubtEnded;

private:
    void tick();

    MoneyClock _tClock;
    MoneySession _tSession;
    BalanceBook _tBalances{_tClock, _tSession};
    WithdrawalBook _tWithdrawals{_tBalances};
    InvitationBook _tInvitations{_tClock, _tSession};
    double _fLastTick = 0;
};

}  // namespace qm
