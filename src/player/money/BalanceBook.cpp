#include "player/money/BalanceBook.h"

#include <algorithm>

#include "player/money/MergeRules.h"
#include "player/money/MoneyReply.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

/// {"lastMerged": the account of the last merge, "accounts": [{"user": the account's id, "withdrawn": dollars,
/// "inDoubt": whether a report to it may still be applied, "inStep" and "told": figures, if known, "mayApply": the
/// figures that it may still apply}]}. A report under way counts as in doubt, should the run end before its reply.
constexpr char kSavedKey[] = "balanceBook";
/// What an earlier version kept: {"user": the account, "report": the JSON of the report owed, "untold": dollars}.
constexpr char kOldSavedKey[] = "balanceReport";

std::optional<double> later(std::optional<double> one, std::optional<double> other) {
    if (!one || !other) return one ? one : other;
    return std::max(*one, *other);
}

std::optional<double> figureOf(const Value& saved) {
    return saved.isNumber() ? std::optional(amountOf(saved)) : std::nullopt;
}

Value savedFigure(std::optional<double> figure) { return figure ? Value(*figure) : Value(); }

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
    _bSentAfterDoubt = false;
    store();
}

double BalanceBook::merge(double device, double backend) {
    const std::string userId = _rSession.lastSignedIn().value_or("");
    Account& account = accounts()[userId];
    MoneyAtMerge money{.device = device, .backend = backend, .withdrawn = account.withdrawn, .told = account.told};
    if (userId == _strLastMerged) {
        // A report that may have been applied is what the figure shows, if it shows one.
        const bool showsOne = std::ranges::find(account.mayApply, backend) != account.mayApply.end();
        money.inStep = showsOne ? std::optional(backend) : account.inStep;
    }
    // What the figure cannot hold, it never will: from now on the device's dollars come out of this figure.
    account.withdrawn = withdrawnHeld(money);
    account.inStep = backend;
    account.told = account.mayApply.empty() ? backend : std::max(account.told.value_or(backend), backend);
    _strLastMerged = userId;
    store();
    return mergedMoney(money);
}

void BalanceBook::signInAgain(const std::string& userId) {
    signIn(userId);
    _strLastMerged = userId;
    store();
}

void BalanceBook::owe(std::string body, double money) {
    _strNewest = std::move(body);
    _fNewestMoney = money;
    _bOwed = true;
    _bSentAfterDoubt = false;
}

bool BalanceBook::isOwedOrInDoubt() const {
    if (_bOwed || _strUnderWayFor) return true;
    const auto userId = _rSession.account();
    const auto found = userId ? accounts().find(*userId) : accounts().end();
    return found != accounts().end() && (found->second.doubtEnds || !found->second.mayApply.empty());
}

std::optional<BalanceBook::Report> BalanceBook::nextReport() {
    // A login or a log-out has changed the session: the report would not reach the account that the book names.
    const auto userId = _rSession.account();
    if (!_bOwed || !userId || _strUnderWayFor) return std::nullopt;
    _bOwed = false;
    Account& account = accounts()[*userId];
    Report report{*userId, _strNewest, _fNewestMoney, account.withdrawn, _rClock.now()};
    account.lastSent = report.sent.runSeconds;
    sent(account, report.money);
    _strUnderWayFor = report.userId;
    store();
    return report;
}

void BalanceBook::sent(Account& account, double money) {
    // Until its reply, the figure may become this one, or stay as it was.
    account.told = std::max(account.told.value_or(money), money);
    account.mayApply.push_back(money);
}

void BalanceBook::answered(const Report& report, const HttpReply& reply) {
    _strUnderWayFor.reset();
    Account& account = accounts()[report.userId];
    // One whose record could not be saved never left; the next change of the balance owes the newest again.
    const bool toldNothing = reply.wasSent && !isReportTaken(reply);
    if (!toldNothing) {
        const auto doubt = std::ranges::find(account.mayApply, report.money);
        if (doubt != account.mayApply.end()) account.mayApply.erase(doubt);
    }
    if (isReportTaken(reply)) {
        taken(account, report);
    } else if (toldNothing) {
        account.doubtEnds = later(account.doubtEnds, doubtEndsAt(ReplyState::kUnknown, {.sent = report.sent}));
    }
    store();
}

void BalanceBook::taken(Account& account, const Report& report) {
    account.inStep = report.money;
    // One sent inside the minute may still be overwritten by the report whose reply told nothing.
    if (account.doubtEnds && report.sent.runSeconds < *account.doubtEnds) return;
    account.withdrawn -= report.told;
    account.told = report.money;
    account.mayApply.clear();
    account.doubtEnds.reset();
}

bool BalanceBook::oweAfterDoubt() {
    const auto userId = _rSession.account();
    if (!userId || _bSentAfterDoubt) return false;
    const Account& account = accounts()[*userId];
    const bool isOver = account.doubtEnds && *account.doubtEnds <= _rClock.now().runSeconds;
    const bool wasSentSince = account.lastSent && account.lastSent >= account.doubtEnds;
    if (!isOver || wasSentSince) return false;
    _bOwed = true;
    _bSentAfterDoubt = true;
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
    if (!_tAccounts) load();
    return *_tAccounts;
}

void BalanceBook::load() const {
    _tAccounts.emplace();
    const Value saved = getSavedTable(kSavedKey);
    _strLastMerged = saved["lastMerged"].toText();
    // What an earlier run sent and never heard of counts as sent at the start of this one.
    const std::optional<double> fromTheStart = doubtEndsAt(ReplyState::kUnknown, {});
    for (const Value& each : saved["accounts"].asTable().items()) {
        Account& account = (*_tAccounts)[each["user"].toText()];
        account.withdrawn = amountOf(each["withdrawn"]);
        account.inStep = figureOf(each["inStep"]);
        account.told = figureOf(each["told"]);
        for (const Value& figure : each["mayApply"].asTable().items()) account.mayApply.push_back(amountOf(figure));
        if (each["inDoubt"].asBool()) account.doubtEnds = fromTheStart;
    }
    if (const Value old = getSavedTable(kOldSavedKey); old.isTable()) {
        // Its owner was the account that its reports went to; none yet means the first to sign in.
        Account& account = (*_tAccounts)[old["user"].toText()];
        account.withdrawn += amountOf(old["untold"]);
        deleteStr(kOldSavedKey);
        store();
    }
}

void BalanceBook::store() const {
    Table saved = Table::list();
    for (const auto& [userId, account] : *_tAccounts) {
        const bool inDoubt = account.doubtEnds || _strUnderWayFor == userId;
        Table mayApply = Table::list();
        for (const double figure : account.mayApply) mayApply.append(figure);
        saved.append(Table{{"user", userId},
                           {"withdrawn", account.withdrawn},
                           {"inDoubt", inDoubt},
                           {"inStep", savedFigure(account.inStep)},
                           {"told", savedFigure(account.told)},
                           {"mayApply", mayApply}});
    }
    saveTable(kSavedKey, Table{{"lastMerged", _strLastMerged}, {"accounts", saved}});
}

}  // namespace qm
