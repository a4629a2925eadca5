#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "player/money/MoneyPorts.h"

namespace qm {

/// What may come due while no account holds the session, each kind once: of what is kept as one kind, only the last
/// is done (MoneySession::keepUntilHeld).
enum class Due {
    kBalanceReport,        ///< the balance report owed
    kBalanceDoubt,         ///< the end of a minute of doubt of a balance report
    kWithdrawalDoubt,      ///< the end of a minute of doubt of a withdrawal request: its list
    kWithdrawalsShown,     ///< an order list read meanwhile, for the screens that show one
    kProgressReport,       ///< the invitation progress reports owed
    kInvitationCredits,    ///< the credits of claims that were paid
    kInvitationDoubt,      ///< the end of a minute of doubt of a claim: its list
    kInvitationListAsked,  ///< an invitation list asked meanwhile
    kInvitationList,       ///< an invitation list read meanwhile, for whoever asked it
};

/// Which account money is booked under, by one rule that every book asks here:
/// - what goes out (a request, a claim, a report, a list) goes under account(), the account that the last whole login
///   made the account of this session, for as long as the session (the saved cookie) is still the one it was made
///   under. Before the first login of a run, while a switch of account is under way, and once a log-out has changed
///   the session, there is none, and nothing that moves money may be sent;
/// - what the device's balance holds, and what is played on it, is booked under standsFor(), the account of the last
///   whole login, until the next one, whatever the session has become meanwhile. A change of the balance is that
///   account's to report, and a cost or a credit of another account's request reaches that account's figure alone.
class MoneySession {
public:
    explicit MoneySession(const MoneyStore& store) : _rStore(store) {}

    /// A whole login has made `userId` the account of the session saved now.
    void signIn(std::string userId);
    /// The account that held the session until a cookie was saved just now holds it under that cookie: a read of its
    /// figures by its login brought it. The caller knows that it held the session as the cookie came.
    void renew() { _strCookie = _rStore.cookie(); }
    /// A switch to another account has begun; another may begin before it ends.
    void switchStarted() { ++_nSwitches; }
    /// One of them has ended, whole or not.
    void switchEnded() { _nSwitches = std::max(_nSwitches - 1, 0); }

    /// The account of the session held now; nothing while no login has made it so.
    std::optional<std::string> account() const;
    /// A switch of account is under way, so that no account holds the session until it ends.
    bool isSwitching() const { return _nSwitches > 0; }
    /// The account whose figure the device's balance stands for: that of the last whole login, whatever the session
    /// has become since, until the next; "" before any, which the first to sign in takes over.
    std::string standsFor() const { return _strUserId.value_or(""); }

    /// What came due while no account held the session (a report owed, a minute of doubt that ended, a list or a reply
    /// that came): kept, and done by doWhatCameDue once an account holds it again, whichever, however the switch or
    /// the log-out ends; nothing of it when `owner` is gone by then. Of what is kept as one `kind`, only the last is
    /// done. What is done asks the session again which account holds it.
    void keepUntilHeld(Due kind, const Owner& owner, std::function<void()> due);
    /// Does `due` at once while an account holds the session; otherwise keeps it so (keepUntilHeld).
    void whenHeld(Due kind, const Owner& owner, std::function<void()> due);
    /// An account may hold the session again: at the end of a whole login, once its merge is done, or of a switch
    /// that failed. If one does, does what was kept, oldest first.
    void doWhatCameDue();

private:
    struct Kept {
        Due kind;
        std::shared_ptr<const bool> alive;
        std::function<void()> due;
    };

    const MoneyStore& _rStore;
    std::optional<std::string> _strUserId;
    std::string _strCookie;
    int _nSwitches = 0;
    std::vector<Kept> _tDue;
};

}  // namespace qm
