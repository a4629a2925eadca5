#include "player/money/BalanceBook.h"

#include <algorithm>
#include <utility>

#include "base/Json.h"
#include "data/AccountPaths.h"
#include "player/money/MergeRules.h"
#include "player/net/BackendReply.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

/// {"lastMerged": the account of the last merge, "accounts": [{"user": the account's id, "withdrawn" and "earned":
/// dollars, "inDoubt": whether a report to it may still be applied, "inStep" and "told" (the most held): figures, if
/// known, "mayApply": the figures that it may still apply, "coinsInStep" and "coinsMayApply": the same of the coins}]}.
/// A report under way counts as in doubt, should the run end before its reply.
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

void eraseOne(std::vector<double>& figures, double figure) {
    const auto found = std::ranges::find(figures, figure);
    if (found != figures.end()) figures.erase(found);
}

}  // namespace

BalanceBook::BalanceBook(const MoneyPorts& ports, MoneySession& session)
    : _tPorts(ports),
      _rSession(session),
      _tRecord(ports.store, kSavedKey),
      _tLine([this](std::function<void()> done) { return sendOwedReport(done); }) {
    readRecord();
    _tPorts.wallet.changed.connect(_tReplies, [this] { synData(); });
}

void BalanceBook::noteWithdrawn(double dollars) {
    Accounts& known = _tAccounts;
    if (known.empty()) known[""];
    for (auto& [userId, account] : known) account.withdrawn += dollars;
    store();
}

void BalanceBook::noteWithdrawnFrom(const std::string& userId, double dollars) {
    _tAccounts[userId].withdrawn += dollars;
    store();
}

void BalanceBook::noteEarnedFor(const std::string& userId, double dollars) {
    _tAccounts[userId].earned += dollars;
    store();
}

void BalanceBook::signIn(const std::string& userId) {
    Accounts& known = _tAccounts;
    const auto unowned = known.extract("");
    Account& account = known[userId];
    if (unowned) {
        account.withdrawn += unowned.mapped().withdrawn;
        account.endOfDoubt = later(account.endOfDoubt, unowned.mapped().endOfDoubt);
    }
    // What changed while the balance stood for another account is that account's, and its next merge weighs it.
    if (_strOwedTo && !_strOwedTo->empty() && *_strOwedTo != userId) _strOwedTo.reset();
    if (_strOwedTo) _strOwedTo = userId;
    _bSentAfterDoubt = false;
    _bHeldBack = false;
    store();
}

double BalanceBook::merge(const std::string& userId, double device, double backend) {
    Account& account = _tAccounts[userId];
    MoneyAtMerge money{.device = device,
                       .backend = backend,
                       .withdrawn = account.withdrawn,
                       .earned = std::exchange(account.earned, 0),
                       .mostHeld = account.mostHeld};
    if (userId == _strLastMerged) {
        // A report that may have been applied is what the figure shows, if it shows one to the cent: the backend may
        // keep only cents of it.
        const bool showsOne =
            std::ranges::any_of(account.mayApply, [&](double told) { return isSameToTheCent(told, backend); });
        money.inStep = showsOne ? std::optional(backend) : account.inStep;
    }
    // What the figure cannot hold, it never will: from now on the device's dollars come out of this figure.
    account.withdrawn = withdrawnHeld(money);
    account.inStep = backend;
    account.mostHeld = account.mayApply.empty() ? backend : std::max(account.mostHeld.value_or(backend), backend);
    _strLastMerged = userId;
    _tMergedAt.emplace(userId, _tPorts.clock.now().runSeconds);
    store();
    return mergedMoney(money);
}

void BalanceBook::synData() {
    _strOwedTo = _rSession.standsFor();
    _bSentAfterDoubt = false;
    _bHeldBack = false;
    _tLine.send();
}

bool BalanceBook::isOwedOrInDoubt() const {
    if (_strOwedTo || _strUnderWayFor || _strReadingFor) return true;
    const auto userId = _rSession.account();
    const auto found = userId ? _tAccounts.find(*userId) : _tAccounts.end();
    return found != _tAccounts.end() && (found->second.endOfDoubt || !found->second.mayApply.empty());
}

void BalanceBook::noteSent(Account& account, const Report& report) {
    // Until its reply, the figure may become this one, or stay as it was.
    account.mostHeld = std::max(account.mostHeld.value_or(report.money), report.money);
    account.mayApply.push_back(report.money);
    account.coinsMayApply.push_back(report.coins);
}

void BalanceBook::readReportReply(const Report& report, const HttpReply& reply) {
    _strUnderWayFor.reset();
    Account& account = _tAccounts[report.userId];
    if (neverLeft(reply)) return putBack(account, report);
    const bool isAccepted = readReply(ReplyForm::kReport, reply).isAccepted;
    if (isAccepted) {
        const auto doubt = std::ranges::find(account.mayApply, report.money);
        if (doubt != account.mayApply.end()) account.mayApply.erase(doubt);
        eraseOne(account.coinsMayApply, report.coins);
        reportApplied(account, report);
    } else {
        account.endOfDoubt = later(account.endOfDoubt, doubtEndsAt(ReplyState::kUnknown, {.sent = report.sent}));
    }
    store();
}

void BalanceBook::putBack(Account& account, const Report& report) {
    const auto figure = std::ranges::find(account.mayApply, report.money);
    if (figure != account.mayApply.end()) account.mayApply.erase(figure);
    eraseOne(account.coinsMayApply, report.coins);
    account.mostHeld = report.mostHeldBefore;
    account.lastSent = report.lastSentBefore;
    if (!_strOwedTo) {
        _strOwedTo = report.userId;
        _bHeldBack = true;
    }
    store();
}

void BalanceBook::reportApplied(Account& account, const Report& report) {
    account.inStep = report.money;
    account.coinsInStep = report.coins;
    // One sent inside the minute may still be overwritten by the report whose reply told nothing.
    if (account.endOfDoubt && report.sent.runSeconds < *account.endOfDoubt) return;
    account.withdrawn -= report.withdrawn;
    account.mostHeld = report.money;
    account.mayApply.clear();
    account.coinsMayApply.clear();
    account.endOfDoubt.reset();
}

void BalanceBook::checkAfterDoubt() {
    // The account whose minute it was may hold the session again once the switch ends, and its report is owed then.
    _rSession.whenHeld(Due::kBalanceDoubt, _tReplies, [this] {
        if (oweAfterDoubt()) _tLine.send();
    });
}

bool BalanceBook::oweAfterDoubt() {
    const auto userId = _rSession.account();
    if (!userId || _bSentAfterDoubt) return false;
    const Account& account = _tAccounts[*userId];
    const bool isOver = account.endOfDoubt && *account.endOfDoubt <= _tPorts.clock.now().runSeconds;
    const bool wasSentSince = account.lastSent && account.lastSent >= account.endOfDoubt;
    if (!isOver || wasSentSince) return false;
    _strOwedTo = *userId;
    _bSentAfterDoubt = true;
    return true;
}

std::vector<double> BalanceBook::doubtEndTimes() const {
    std::vector<double> ends;
    for (const auto& [userId, account] : _tAccounts) {
        if (account.endOfDoubt) ends.push_back(*account.endOfDoubt);
    }
    return ends;
}

void BalanceBook::readRecord() {
    const Value saved = _tRecord.read();
    _strLastMerged = saved["lastMerged"].toText();
    // What an earlier run sent and never heard of counts as sent at the start of this one.
    const std::optional<double> fromTheStart = doubtEndsAt(ReplyState::kUnknown, {});
    for (const Value& each : saved["accounts"].asTable().items()) {
        Account& account = _tAccounts[each["user"].toText()];
        account.withdrawn = amountOf(each["withdrawn"]);
        account.earned = amountOf(each["earned"]);
        account.inStep = figureOf(each["inStep"]);
        account.mostHeld = figureOf(each["told"]);
        for (const Value& figure : each["mayApply"].asTable().items()) account.mayApply.push_back(amountOf(figure));
        account.coinsInStep = figureOf(each["coinsInStep"]);
        for (const Value& coins : each["coinsMayApply"].asTable().items()) {
            account.coinsMayApply.push_back(amountOf(coins));
        }
        if (each["inDoubt"].asBool()) account.endOfDoubt = fromTheStart;
    }
    if (const Value old = _tRecord.takeOver(kOldSavedKey); old.isTable()) {
        // Its owner was the account that its reports went to; none yet means the first to sign in.
        Account& account = _tAccounts[old["user"].toText()];
        account.withdrawn += amountOf(old["untold"]);
        store();
    }
}

void BalanceBook::store() {
    Table saved = Table::list();
    for (const auto& [userId, account] : _tAccounts) {
        const bool inDoubt = account.endOfDoubt || _strUnderWayFor == userId;
        Table mayApply = Table::list();
        for (const double figure : account.mayApply) mayApply.append(figure);
        Table coinsMayApply = Table::list();
        for (const double coins : account.coinsMayApply) coinsMayApply.append(coins);
        saved.append(Table{{"user", userId},
                           {"withdrawn", account.withdrawn},
                           {"earned", account.earned},
                           {"inDoubt", inDoubt},
                           {"inStep", savedFigure(account.inStep)},
                           {"told", savedFigure(account.mostHeld)},
                           {"mayApply", mayApply},
                           {"coinsInStep", savedFigure(account.coinsInStep)},
                           {"coinsMayApply", coinsMayApply}});
    }
    _tRecord.write(Table{{"lastMerged", _strLastMerged}, {"accounts", saved}});
}

}  // namespace qm
