#include "player/money/BalanceBook.h"

#include <algorithm>

#include "player/money/MoneyReply.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

/// {"accounts": [{"user": the account's id, "withdrawn": dollars, "inDoubt": whether a report to it may still be
/// applied}]}. A report under way counts as in doubt, should the run end before its reply.
constexpr char kSavedKey[] = "balanceBook";
/// What an earlier version kept: {"user": the account, "report": the JSON of the report owed, "untold": dollars}.
constexpr char kOldSavedKey[] = "balanceReport";

std::optional<double> later(std::optional<double> one, std::optional<double> other) {
    if (!one || !other) return one ? one : other;
    return std::max(*one, *other);
}

}  // namespace

void BalanceBook::noteWithdrawn(double dollars) {
    Accounts& known = accounts();
    if (known.empty()) known[""];
    for (auto& [userId, account] : known) account.withdrawn += dollars;
    store();
}

double BalanceBook::withdrawnFor(const std::string& userId) const {
    const Accounts& known = accounts();
    const auto found = known.find(userId);
    return found == known.end() ? 0 : found->second.withdrawn;
}

void BalanceBook::signIn(const std::string& userId) {
    Accounts& known = accounts();
    const auto unowned = known.extract("");
    Account& account = known[userId];
    if (unowned) {
        account.withdrawn += unowned.mapped().withdrawn;
        account.doubtEnds = later(account.doubtEnds, unowned.mapped().doubtEnds);
    }
    _strSignedIn = userId;
    store();
}

void BalanceBook::owe(std::string body) {
    _strNewest = std::move(body);
    _bOwed = true;
}

std::optional<BalanceBook::Report> BalanceBook::send() {
    if (!_bOwed || !_strSignedIn || _strUnderWayFor) return std::nullopt;
    _bOwed = false;
    Account& account = accounts()[*_strSignedIn];
    Report report{*_strSignedIn, _strNewest, account.withdrawn, _rClock.now()};
    account.lastSent = report.sent.runSeconds;
    _strUnderWayFor = report.userId;
    store();
    return report;
}

void BalanceBook::answered(const Report& report, const HttpReply& reply) {
    _strUnderWayFor.reset();
    Account& account = accounts()[report.userId];
    if (isReportTaken(reply)) {
        // One sent inside the minute may still be overwritten by the report whose reply told nothing.
        if (!account.doubtEnds || report.sent.runSeconds >= *account.doubtEnds) {
            account.withdrawn -= report.told;
            account.doubtEnds.reset();
        }
    } else {
        account.doubtEnds = later(account.doubtEnds, doubtEndsAt(ReplyState::kUnknown, {.sent = report.sent}));
    }
    store();
}

bool BalanceBook::oweAfterDoubt() {
    if (!_strSignedIn) return false;
    const Account& account = accounts()[*_strSignedIn];
    const bool isOver = account.doubtEnds && *account.doubtEnds <= _rClock.now().runSeconds;
    const bool wasSentSince = account.lastSent && account.lastSent >= account.doubtEnds;
    if (!isOver || wasSentSince) return false;
    _bOwed = true;
    return true;
}

std::vector<double> BalanceBook::doubtEnds() const {
    std::vector<double> ends;
    for (const auto& [userId, account] : accounts()) {
        if (account.doubtEnds) ends.push_back(*account.doubtEnds);
    }
    return ends;
}

BalanceBook::Accounts& BalanceBook::accounts() const {
    if (_tAccounts) return *_tAccounts;
    _tAccounts.emplace();
    // What an earlier run sent and never heard of counts as sent at the start of this one.
    const std::optional<double> fromTheStart = doubtEndsAt(ReplyState::kUnknown, {});
    for (const Value& saved : getSavedTable(kSavedKey)["accounts"].asTable().items()) {
        Account& account = (*_tAccounts)[saved["user"].toText()];
        account.withdrawn = amountOf(saved["withdrawn"]);
        if (saved["inDoubt"].asBool()) account.doubtEnds = fromTheStart;
    }
    if (const Value old = getSavedTable(kOldSavedKey); old.isTable()) {
        // Its owner was the account that its reports went to; none yet means the first to sign in.
        Account& account = (*_tAccounts)[old["user"].toText()];
        account.withdrawn += amountOf(old["untold"]);
        deleteStr(kOldSavedKey);
        store();
    }
    return *_tAccounts;
}

void BalanceBook::store() const {
    Table saved = Table::list();
    for (const auto& [userId, account] : *_tAccounts) {
        const bool inDoubt = account.doubtEnds || _strUnderWayFor == userId;
        saved.append(Table{{"user", userId}, {"withdrawn", account.withdrawn}, {"inDoubt", inDoubt}});
    }
    saveTable(kSavedKey, Table{{"accounts", saved}});
}

}  // namespace qm
