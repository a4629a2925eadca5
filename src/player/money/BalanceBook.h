#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "engine/io/HttpMessage.h"
#include "player/money/BookRecord.h"
#include "player/money/FailureRules.h"
#include "player/money/MoneyPorts.h"
#include "player/money/MoneySession.h"
#include "player/money/ReportLine.h"

namespace qm {

/// The reports of the balances, which the book sends itself, and what the login's merge needs to know of each account
/// that this device has signed in to: the figure that the device was last in step with under it, the most of this
/// device's dollars that its figure can hold, and the dollars withdrawn here that it may still hold (MergeRules.h).
///
/// When a report is sent: whenever the coins or the money change, and at a login that the ledger says must report.
/// It goes to the account whose figure the balance stands for, under that account's session, and waits while there is
/// none; one is under way at a time, the newest next (ReportLine). Another device of the account may have changed its
/// figures since, so a report first reads them afresh by the account's login (MoneyLink::readFigures), merges them as
/// the login's merge does, and sends what the merge left, in the frame of that reply: read and report are one step. A
/// read that fails or reads no figures of the account leaves the report owed, for the next change or the next login.
/// The one made in the frame of a merge needs no read: the figures were read just now. When it is sent again: a report
/// whose reply told nothing may still be applied later, over a newer one, so once the minute of doubt after its sending
/// is over, the newest report is sent again, once; only one sent after the minute clears the withdrawn dollars. A
/// report of an earlier run that was never answered counts as sent at the start of this one. What it sends: the
/// balances as the wallet tells them (Wallet::report), the coins and the money and what of each was earned today.
class BalanceBook {
public:
    BalanceBook(const MoneyPorts& ports, MoneySession& session);

    /// Dollars have left the balance, a withdrawal's. They count for every account that this device has signed in to,
    /// since the device has one balance and any of their figures may still hold them; before the first sign-in, for the
    /// first account to sign in.
    void noteWithdrawn(double dollars);
    /// Dollars that only `userId`'s figure held: those of its request taken once the balance stood for another account.
    void noteWithdrawnFrom(const std::string& userId, double dollars);
    /// Dollars that only `userId`'s figure lacks: a reward of its claim, credited once the balance stood for another
    /// account. Its next merge counts them over its figure.
    void noteEarnedFor(const std::string& userId, double dollars);

    /// A login of `userId` is whole, and its merge follows: dollars withdrawn before any sign-in become its own, a
    /// report owed to another account is left to that account's next merge, and a report whose reply told nothing may
    /// go once more after its minute.
    void signIn(const std::string& userId);
    /// The money that the device keeps at the merge of `userId`'s login, given its balance and the account's figure in
    /// the login reply (mergedMoney). From then on the device is in step with that figure.
    double merge(const std::string& userId, double device, double backend);
    /// Whether the login that signed in read both of the account's figures. Until one does, no report goes, and what
    /// is owed waits for it: the device's balance was not merged with a figure that was never read, and would be
    /// written over it.
    void noteLoginRead(bool bothFigures) { _bFigureUnread = !bothFigures; }
    /// The account's coins in the login reply of `userId`, which the device is in step with from then on: a read before
    /// a report counts over them only what changed here since.
    void coinsRead(const std::string& userId, double backend);
    /// A report is owed, or one to the account of the session may have been lost: a login must report.
    bool isOwedOrInDoubt() const;

    /// The balances changed: the newest report is owed, and goes as soon as it may.
    void synData();
    /// Brings the balances in step with the account's figures, as before a report, and sends the report of what the
    /// merge left; `done` hears whether the figures were read and merged. A request that the balance must cover is
    /// weighed only then, since another device may have spent what this one still shows.
    void bringInStep(std::function<void(bool)> done);
    /// The ledger's minute of doubt of some report may have ended: the newest goes once more if it is due.
    void checkAfterDoubt();
    /// When in this run the minutes of doubt of the accounts end.
    std::vector<double> doubtEndTimes() const;

private:
    /// A report under way, and what its acceptance may clear.
    struct Report {
        std::string userId;  ///< The account it is sent to, under that account's session.
        double money = 0;    ///< The figure of money in it.
        double coins = 0;
        /// The account's withdrawn dollars as it was sent, which the balance in it no longer holds.
        double withdrawn = 0;
        MoneyMoment sent;
        /// What the account's figures were before it was sent, to put back should it never leave.
        std::optional<double> mostHeldBefore;
        std::optional<double> lastSentBefore;
    };
    struct Account {
        double withdrawn = 0;
        /// Credited to it while the balance stood for another account (noteEarnedFor), until its next merge.
        double earned = 0;
        /// The figure of the last report that it surely took, or the one of its last merge.
        std::optional<double> inStep;
        /// The same of its coins, and the coins of reports to it that it may still apply.
        std::optional<double> coinsInStep;
        std::vector<double> coinsMayApply;
        /// The most of this device's dollars that its figure can hold; nothing when not known.
        std::optional<double> mostHeld;
        /// The figures of reports to it whose reply told nothing, or never came, which it may still apply.
        std::vector<double> mayApply;
        /// The end of the minute of doubt of the newest report whose reply told nothing, while no report sent after
        /// it has been taken.
        std::optional<double> endOfDoubt;
        /// When the newest report to it was sent in this run.
        std::optional<double> lastSent;
    };
    using Accounts = std::map<std::string, Account>;

    /// The line's next report: the one owed, if it may go now (ReportLine::SendNext), after a read of the figures.
    bool sendOwedReport(std::function<void()> answered);
    /// The figures read for the report owed to `userId`: merged, and the report of what the merge left sent.
    void figuresRead(const std::string& userId, const HttpReply& reply, const std::function<void()>& answered);
    /// The coins that the device keeps at a read, counted as the money is.
    double mergeCoins(Account& account, double device, double backend);
    void sendReport(const std::string& userId, const std::function<void()>& answered);
    /// Those waiting for a read hear whether it was merged.
    void tellAwaiting(bool isMerged);
    void readReportReply(const Report& report, const HttpReply& reply);
    void noteSent(Account& account, const Report& report);
    void reportApplied(Account& account, const Report& report);
    /// It never left (neverLeft): as before its sending, and owed again unless a newer one is.
    void putBack(Account& account, const Report& report);
    /// Owes the newest report again once the minute of doubt of the account of the session is over and nothing has
    /// been sent to it since; only once, until the next report owed or the next sign-in.
    bool oweAfterDoubt();

    /// Reads the record, once, as the book is made, before the save's fields are loaded: it is in the store from the
    /// start, and what the book hears first (a withdrawal's dollars, the balances set by the load) must count.
    void readRecord();
    /// Writes the record whole, at each change (BookRecord).
    void store();

    MoneyPorts _tPorts;
    MoneySession& _rSession;
    BookRecord _tRecord;
    /// Those known. Under "" are dollars withdrawn before any account signed in: they go to the first one that does.
    Accounts _tAccounts;
    /// The account of the last merge on this device, kept in the save. Not the session's standsFor(), though the two
    /// agree once a login of this run is whole: this one outlasts the run, so that the first merge of the next knows
    /// whether the device was last in step with that account's figure, while standsFor() is "" until then, so that
    /// what the balance holds before any login goes to the first account to sign in.
    std::string _strLastMerged;
    /// The account that the report owed is for; "" for the first to sign in. Nothing while none is owed.
    std::optional<std::string> _strOwedTo;
    bool _bSentAfterDoubt = false;
    /// The report owed is one that never left: it waits for the next change of the balance or the next sign-in.
    bool _bHeldBack = false;
    /// The last login left a figure of the account unread (noteLoginRead).
    bool _bFigureUnread = false;
    /// The account of the report under way, which the save marks in doubt should the run end before its reply. The line
    /// knows only that one is under way, from the moment it asks for one, before it is known whether any goes; this
    /// says to whom, from its sending until its reply is read, and the save and isOwedOrInDoubt ask it.
    std::optional<std::string> _strUnderWayFor;
    /// The account whose figures are being read for the report owed to it.
    std::optional<std::string> _strReadingFor;
    /// Those that wait for the next read to be merged (bringInStep).
    std::vector<std::function<void(bool)>> _tAwaitingRead;
    /// When the last merge read the figures, of which account: a report in that same moment needs no read of its own.
    std::optional<std::pair<std::string, double>> _tMergedAt;
    ReportLine _tLine;
    /// The replies are heard only while the book lives.
    Owner _tReplies;
};

}  // namespace qm
