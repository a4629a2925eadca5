#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/HttpMessage.h"
#include "player/money/MoneyClock.h"

namespace qm {

/// The reports of the balance, and the dollars withdrawn on this device that each account's figure on the backend may
/// still hold.
///
/// The login's merge lets the larger balance win, so a figure that still holds withdrawn dollars would give them back.
/// Those dollars are kept in the save for every account that this device has signed in to, until a report of that
/// account that tells of them is taken, and the merge takes them off the backend's figure first.
///
/// A report whose reply told nothing may still be applied later, over a newer one. So for the minute of doubt after
/// its sending, an accepted report of the same account clears nothing; once the minute is over, the newest report is
/// sent again, and only one sent after the minute clears the dollars. A report of an earlier run that was never
/// answered counts as sent at the start of this one.
class BalanceBook {
public:
    /// A report under way, and what its acceptance may clear.
    struct Report {
        std::string userId;  ///< The account it is sent to, under that account's session.
        std::string body;
        double told = 0;  ///< The account's withdrawn dollars as it was sent, which the balance in it no longer holds.
        MoneyMoment sent;
    };

    explicit BalanceBook(MoneyClock& clock) : _rClock(clock) {}

    /// Dollars have left the balance, a withdrawal's. They count for every account that this device has signed in to,
    /// since the device has one balance and any of their figures may still hold them; before the first sign-in, for the
    /// first account to sign in.
    void noteWithdrawn(double dollars);
    /// What the login's merge takes off that account's money on the backend before the larger wins.
    double withdrawnFor(const std::string& userId) const;

    /// Call it as a login names the account, just before its merge: dollars withdrawn before any sign-in become its
    /// own, and reports go to it from then on. Before the first call of a run none goes out.
    void signIn(const std::string& userId);

    /// Makes `body` the newest report, to go out in place of any that has not.
    void owe(std::string body);
    /// The report to send now, if one is owed, an account is signed in and no report is under way; it is under way
    /// from then on. So an older report never overtakes a newer one.
    std::optional<Report> send();
    /// What the backend replied to the report under way; a status 0 when no reply came.
    void answered(const Report& report, const HttpReply& reply);

    /// Owes the newest report again once the minute of doubt of the signed-in account is over and nothing has been
    /// sent to it since. True when it did.
    bool oweAfterDoubt();
    /// When in this run the minutes of doubt of the accounts end.
    std::vector<double> doubtEnds() const;

private:
    struct Account {
        double withdrawn = 0;
        /// The end of the minute of doubt of the newest report whose reply told nothing, while no report sent after
        /// it has been taken.
        std::optional<double> doubtEnds;
        /// When the newest report to it was sent in this run.
        std::optional<double> lastSent;
    };
    using Accounts = std::map<std::string, Account>;

    Accounts& accounts() const;
    void store() const;

    MoneyClock& _rClock;
    /// Read from the save at the first use, after whatever the start has written. Under "" are dollars withdrawn before
    /// any account signed in: they go to the first one that does.
    mutable std::optional<Accounts> _tAccounts;
    std::optional<std::string> _strSignedIn;
    std::string _strNewest;
    bool _bOwed = false;
    std::optional<std::string> _strUnderWayFor;
};

}  // namespace qm
