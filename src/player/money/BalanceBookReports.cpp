// BalanceBook: how a report is made. The account's figures are read afresh first, and merged, in the frame of that
// reply, which sends the report of what the merge left.

#include <algorithm>
#include <utility>

#include "base/Json.h"
#include "base/Strings.h"
#include "data/AccountPaths.h"
#include "player/money/BalanceBook.h"
#include "player/money/MergeRules.h"
#include "player/net/BackendReply.h"
#include "player/save/SavedValues.h"
#include "player/user/UserManager.h"

namespace qm {

bool BalanceBook::sendOwedReport(std::function<void()> answered) {
    if (_bHeldBack || _bFigureUnread) return false;
    const auto userId = _rSession.account();
    if (_strOwedTo && !userId) _rSession.keepUntilHeld(Due::kBalanceReport, _tReplies, [this] { _tLine.send(); });
    // None is owed, no account holds the session, or another than the one whose figure the balance stands for.
    if (!_strOwedTo || !userId || *_strOwedTo != *userId) return false;
    _strOwedTo.reset();
    if (_tMergedAt == std::pair(*userId, _tPorts.clock.now().runSeconds)) {
        sendReport(*userId, answered);
        return true;
    }
    _strReadingFor = userId;
    _tPorts.link.readFigures(_tReplies, [this, userId = *userId, answered](const HttpReply& reply) {
        figuresRead(userId, reply, answered);
    });
    return true;
}

void BalanceBook::figuresRead(const std::string& userId, const HttpReply& reply,
                              const std::function<void()>& answered) {
    _strReadingFor.reset();
    const BackendReply read = readReply(ReplyForm::kLogin, reply);
    const Value& user = read.data();
    const std::optional<double> coinsThere = balanceOf(user["coin"]), moneyThere = balanceOf(user["money"]);
    // A read of another account, or one that came once the session was another's, tells nothing of this one's figures;
    // nor does one that writes a figure as no number, over which the device's balance would be written.
    if (!read.isAccepted || userIdOf(user["user_id"]) != userId || _rSession.account() != userId || !coinsThere ||
        !moneyThere) {
        if (!_strOwedTo) _strOwedTo = userId;
        _bHeldBack = true;
        answered();
        return tellAwaiting(false);
    }
    _tPorts.link.keepLogin(reply);
    _tPorts.clock.figuresRead(timeOf(epochMillisOf(user["login_time"])));
    _rSession.renew();
    Account& account = _tAccounts[userId];
    const double coins = mergeCoins(account, _tPorts.wallet.balance(kType::kFinance::kCoin), *coinsThere);
    const double money = merge(userId, _tPorts.wallet.balance(kType::kFinance::kMoney), *moneyThere);
    _tPorts.wallet.settle(kType::kFinance::kCoin, coins);
    _tPorts.wallet.settle(kType::kFinance::kMoney, money);
    // What the merge left is the report owed now, whatever was owed while the read was under way.
    _strOwedTo.reset();
    sendReport(userId, answered);
    tellAwaiting(true);
}

double BalanceBook::mergeCoins(Account& account, double device, double backend) {
    const bool showsOne = std::ranges::find(account.coinsMayApply, backend) != account.coinsMayApply.end();
    const MoneyAtMerge coins{
        .device = device, .backend = backend, .inStep = showsOne ? std::optional(backend) : account.coinsInStep};
    account.coinsInStep = backend;
    return mergedMoney(coins);
}

void BalanceBook::coinsRead(const std::string& userId, double backend) {
    _tAccounts[userId].coinsInStep = backend;
    store();
}

void BalanceBook::sendReport(const std::string& userId, const std::function<void()>& answered) {
    Account& account = _tAccounts[userId];
    const Table body = _tPorts.wallet.report();
    const Report report{
        userId,           amountOf(body["money"]), amountOf(body["coin"]), account.withdrawn, _tPorts.clock.now(),
        account.mostHeld, account.lastSent};
    account.lastSent = report.sent.runSeconds;
    noteSent(account, report);
    _strUnderWayFor = report.userId;
    store();
    // Once the book's record of it is committed: a run that ends before knows that it never left.
    _tPorts.link.send("PUT", accountPath::kBalances, toJson(body), {.afterCommit = true}, _tReplies,
                      [this, report, answered](const HttpReply& reply) {
                          readReportReply(report, reply);
                          answered();
                      });
}

void BalanceBook::bringInStep(std::function<void(bool)> done) {
    _tAwaitingRead.push_back(std::move(done));
    // A read in the frame of a merge would read what that merge read, so one is made in any case.
    _tMergedAt.reset();
    synData();
    // Nothing is read, nor will be once the report under way is answered: no account holds the session.
    if (!_strReadingFor && !_strUnderWayFor) tellAwaiting(false);
}

void BalanceBook::tellAwaiting(bool isMerged) {
    for (const auto& done : std::exchange(_tAwaitingRead, {})) done(isMerged);
}

}  // namespace qm
