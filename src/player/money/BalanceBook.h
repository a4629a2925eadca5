#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/HttpMessage.h"
#include "player/money/MoneyClock.h"
#include "player/money/MoneySession.h"

namespace qm {

/// The reports of the balance, and what the login's merge needs to know of each account that this device has signed
/// in to: the figure that the device was last in step with under it, the most of this device's dollars that its
/// figure can hold, and the dollars withdrawn here that it may still hold (MergeRules.h).
///
/// A report whose reply told nothing may still be applied later, over a newer one. So for the minute of doubt after
/// its sending, an accepted report of the same account clears nothing; once the minute is over, the newest report is
/// sent again, once, and only one sent after the minute clears the dollars. A report of an earlier run that was never
/// answered counts as sent at the start of this one. Reports go one at a time, under the session of the merge of the
/// account they are for (MoneySession), so an older one never overtakes a newer one.
class BalanceBook {
public:
    /// A report under way, and what its acceptance may clear.
    struct Report {
        std::string userId;  ///< The account it is sent to, under that account's session.
        std::string body;
        double money = 0;  ///< The figure of money in it.
        double told = 0;   ///< The account's withdrawn dollars as it was sent, which the balance in it no longer holds.
        MoneyMoment sent;
    };

    BalanceBook(MoneyClock& clock, const MoneySession& session) : _rClock(clock), _rSession(session) {}

    /// Dollars have left the balance, a withdrawal's. They count for every account that this device has signed in to,
    /// since the device has one balance and any of their figures may still hold them; before the first sign-in, for the
    /// first account to sign in.
    void noteWithdrawn(double dollars);
    /// Those of them that the account's figure on the backend may still hold.
    double withdrawnFor(const std::string& userId) const;

    /// Call it as a login names the account, just before its merge: dollars withdrawn before any sign-in become its
    /// own, and a report whose reply told nothing may go once more after its minute.
    void signIn(const std::string& userId);
    /// The login's merge of the account signed in: the money that the device keeps, given its balance and the
    /// account's figure in the login reply (mergedMoney). From then on the device is in step with that figure.
    double merge(double device, double backend);
    /// A switch of account failed after its merge, and `userId` is signed in again: the device is in step with it as
    /// it was before that merge.
    void signInAgain(const std::string& userId);

    /// Makes `body`, which reports `money`, the newest report, to go out in place of any that has not.
    void owe(std::string body, double money);
    /// A report is owed, or one to the account signed in may have been lost: a login must report.
    bool isOwedOrInDoubt() const;
    /// The report to send now, if one is owed, the session is still that of the merge of the account signed in, and
    /// no report is under way; it is under way from then on.
    std::optional<Report> nextReport();
    /// What the backend replied to the report under way; a status 0 when no reply came.
    void answered(const Report& report, const HttpReply& reply);

    /// Owes the newest report again once the minute of doubt of the account signed in is over and nothing has been
    /// sent to it since; only once, until the next report owed or the next sign-in. True when it did.
    bool oweAfterDoubt();
    /// When in this run the minutes of doubt of the accounts end.
    std::vector<double> doubtEnds() const;

private:
    struct Account {
        double withdrawn = 0;
        /// The figure of the last report that it surely took, or the one of its last merge.
        std::optional<double> inStep;
        /// The most of this device's dollars that its figure can hold; nothing when not known.
        std::optional<double> told;
        /// The figures of reports to it whose reply told nothing, or never came, which it may still apply.
        std::vector<double> mayApply;
        /// The end of the minute of doubt of the newest report whose reply told nothing, while no report sent after
        /// it has been taken.
        std::optional<double> doubtEnds;
        /// When the newest report to it was sent in this run.
        std::optional<double> lastSent;
    };
    using Accounts = std::map<std::string, Account>;

    Accounts& accounts() const;
    void load() const;
    void store() const;
    void sent(Account& account, double money);
    void taken(Account& account, const Report& report);

    MoneyClock& _rClock;
    const MoneySession& _rSession;
    /// Read from the save at the first use, after whatever the start has written. Under "" are dollars withdrawn before
    /// any account signed in: they go to the first one that does.
    mutable std::optional<Accounts> _tAccounts;
    /// The account of the last merge on this device, kept in the save.
    mutable std::string _strLastMerged;
    std::string _strNewest;
    double _fNewestMoney = 0;
    bool _bOwed = false;
    bool _bSentAfterDoubt = false;
    std::optional<std::string> _strUnderWayFor;
};

}  // namespace qm
