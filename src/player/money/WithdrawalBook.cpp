#include "player/money/WithdrawalBook.h"

#include <algorithm>

#include "base/Clock.h"
#include "data/Settings.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyLedger.h"
#include "player/money/MoneyReply.h"
#include "player/net/AccountClient.h"
#include "player/user/UserManager.h"

namespace qm {
namespace {

std::int64_t deviceMillis() { return Clock::getInstance().nowMillis(); }

bool isBrilliance(const WithdrawalAsk& ask) { return ask.wd_note == kBrillianceNote; }

/// A record that stands for a request whose order may be in process and not listed yet.
Value inProcessRecord(const WithdrawalAsk& ask) {
    return Table{{"wd_note", ask.wd_note}, {"amount", ask.amount}, {"status", kOrderInProcess}};
}

OrderCandidate::Kind candidateKind(int state) {
    constexpr OrderCandidate::Kind kinds[] = {OrderCandidate::Kind::kOpen, OrderCandidate::Kind::kAccepted,
                                              OrderCandidate::Kind::kLate};
    return kinds[state];
}

}  // namespace

OrderCandidate WithdrawalBook::candidateOf(const Claim& claim) {
    return {claim.id, claim.ask.wd_note, claim.ask.amount, candidateKind(static_cast<int>(claim.state)),
            claim.hasBaseline};
}

std::string WithdrawalBook::presentAccount() const { return UserManager::getInstance().getUserTable().user_id; }

WithdrawalBook::Claim* WithdrawalBook::find(std::int64_t id) const {
    load();
    const auto found = std::ranges::find(_tClaims, id, &Claim::id);
    return found == _tClaims.end() ? nullptr : &*found;
}

void WithdrawalBook::remove(std::int64_t id) {
    std::erase_if(_tClaims, [id](const Claim& claim) { return claim.id == id; });
}

bool WithdrawalBook::askOrders(std::function<void(const OrderList&)> callback) {
    const std::string account = presentAccount();
    const MoneyMoment asked = MoneyLedger::getInstance().clock().now();
    return AccountClient::getInstance().GameRequest(
        "POST", settings().withdrawalUrl, Table{{"wd_type", 1}},
        [this, account, asked, callback = std::move(callback)](const HttpReply& reply) {
            const OrderList orders = readOrderList(reply);
            if (orders && !account.empty()) settle(account, asked, *orders);
            if (callback) callback(orders);
        });
}

void WithdrawalBook::request(const WithdrawalAsk& ask, const std::string& address,
                             std::function<void(WithdrawalOutcome, const OrderList&)> done) {
    const std::string account = presentAccount();
    if (const auto refusal = whyNotNow()) return done(*refusal, std::nullopt);
    if (_tLastLists.contains(account)) return send(ask, address, done);

    // The account's known orders may miss one made elsewhere since, which a lost reply could then be taken for.
    const bool isAsked = askOrders([this, account, ask, address, done](const OrderList& orders) {
        if (!orders) return done(WithdrawalOutcome::kOrdersUnread, std::nullopt);
        // The account may have changed meanwhile, and the list may have left it a request of the version before.
        if (presentAccount() != account) return done(WithdrawalOutcome::kNoAccount, std::nullopt);
        if (const auto refusal = whyNotNow()) return done(*refusal, std::nullopt);
        send(ask, address, done);
    });
    if (!isAsked) done(WithdrawalOutcome::kNoNetwork, std::nullopt);
}

void WithdrawalBook::send(const WithdrawalAsk& ask, const std::string& address,
                          const std::function<void(WithdrawalOutcome, const OrderList&)>& done) {
    load();
    // Tells it from the requests before and after it; never compared with a time of the backend's.
    std::int64_t id = deviceMillis();
    while (find(id) || _tSettled.contains(id)) ++id;
    Claim claim{presentAccount(), id, ask};
    claim.reply = ReplyState::kDue;
    claim.times.sent = MoneyLedger::getInstance().clock().now();
    _tClaims.push_back(claim);
    save();

    const Table body{{"wd_note", ask.wd_note}, {"wd_type", 1}, {"account", address}, {"amount", ask.amount}};
    const bool isSent = AccountClient::getInstance().GameRequest(
        "PUT", settings().withdrawalUrl, body, [this, id, done](const HttpReply& reply) { onReply(id, reply, done); },
        /*afterCommit=*/true);
    if (isSent) return changed.emit();
    remove(id);
    save();
    done(WithdrawalOutcome::kNoNetwork, std::nullopt);
}

void WithdrawalBook::onReply(std::int64_t id, const HttpReply& reply,
                             const std::function<void(WithdrawalOutcome, const OrderList&)>& done) {
    Claim* claim = find(id);
    if (!reply.wasSent) {
        // It never left, so the backend cannot have it.
        if (claim) remove(id);
        save();
        changed.emit();
        return done(WithdrawalOutcome::kNotSaved, std::nullopt);
    }
    const MoneyReply outcome = moneyReplyOf(reply);
    if (claim && claim->state == State::kOpen) {
        if (outcome == MoneyReply::kAccepted) {
            claim->state = State::kAccepted;
            claim->since = deviceMillis();
            take(*claim);
        } else {
            claim->reply = ReplyState::kUnknown;
            claim->times.replied = MoneyLedger::getInstance().clock().now();
        }
        save();
        changed.emit();
    }
    // The list tells what an unaccepted request came to, and shows the order of an accepted one.
    const bool isAsked = askOrders([this, id, done](const OrderList& orders) { done(outcomeOf(id), orders); });
    if (!isAsked) done(outcomeOf(id), std::nullopt);
}

WithdrawalOutcome WithdrawalBook::outcomeOf(std::int64_t id) const {
    if (const auto settled = _tSettled.find(id); settled != _tSettled.end()) return settled->second;
    const Claim* claim = find(id);
    if (!claim) return WithdrawalOutcome::kFailed;
    switch (claim->state) {
        case State::kOpen: return WithdrawalOutcome::kUnknown;
        case State::kAccepted: return WithdrawalOutcome::kTaken;
        case State::kFailed: return WithdrawalOutcome::kFailed;
    }
    return WithdrawalOutcome::kUnknown;
}

void WithdrawalBook::take(const Claim& claim) {
    _tSettled[claim.id] = WithdrawalOutcome::kTaken;
    FinanceManager& finance = FinanceManager::getInstance();
    if (isBrilliance(claim.ask)) {
        finance.subValueByFinanceType(kType::kFinance::kBrilliance, claim.ask.brillianceNum);
        return;
    }
    // Before the report of the new balance, which tells the backend of them.
    _rBalances.noteWithdrawn(std::min(claim.ask.amount, finance.getValueByFinanceType(kType::kFinance::kMoney)));
    finance.subValueByFinanceType(kType::kFinance::kMoney, claim.ask.amount);
}

void WithdrawalBook::settle(const std::string& userId, MoneyMoment asked, const OrderRecords& orders) {
    load();
    // A request of the version before joins the first account that reads its orders, which most likely sent it.
    for (Claim& claim : _tClaims) {
        if (claim.userId.empty() && std::ranges::none_of(_tClaims, [&](const Claim& other) {
                return other.userId == userId && other.state == State::kOpen;
            })) {
            claim.userId = userId;
        }
    }

    std::vector<OrderCandidate> candidates;
    for (const Claim& claim : _tClaims) {
        // A list asked before the sending cannot show the order.
        const bool mayBeListed = !claim.times.sent || claim.times.sent->stamp < asked.stamp;
        if (claim.userId == userId && mayBeListed) candidates.push_back(candidateOf(claim));
    }
    ListReading reading = readAgainst(_tKnown[userId], candidates, orders);
    _tKnown[userId] = std::move(reading.known);
    for (const std::int64_t id : reading.ordered) {
        const Claim explained = *find(id);
        remove(id);
        _tSettled[id] = WithdrawalOutcome::kTaken;
        if (explained.state != State::kAccepted) take(explained);
    }

    for (Claim& claim : _tClaims) {
        if (claim.userId != userId) continue;
        claim.hasBaseline = true;
        if (claim.state == State::kOpen && listTellsFailed(claim.reply, claim.times, asked)) {
            claim.state = State::kFailed;
            claim.since = deviceMillis();
        }
    }
    forgetExpired();
    save();

    // A list asked earlier than the one shown already would show less.
    const auto last = _tLastLists.find(userId);
    if (last == _tLastLists.end() || last->second.asked.stamp < asked.stamp) _tLastLists[userId] = {asked, orders};
    changed.emit();
}

void WithdrawalBook::forgetExpired() {
    const std::int64_t now = deviceMillis();
    std::erase_if(_tClaims, [now](const Claim& claim) {
        return claim.state != State::kOpen && now - claim.since > kLateOrderMillis;
    });
}

OrderRecords WithdrawalBook::ordersForJudging() const {
    load();
    const std::string account = presentAccount();
    OrderRecords orders;
    for (const Claim& claim : _tClaims) {
        if (claim.userId == account && claim.state != State::kFailed) orders.push_back(inProcessRecord(claim.ask));
    }
    if (const auto last = _tLastLists.find(account); last != _tLastLists.end()) {
        orders.insert(orders.end(), last->second.orders.begin(), last->second.orders.end());
    }
    return orders;
}

double WithdrawalBook::spendable(bool brilliance) const {
    load();
    const std::string account = presentAccount();
    double held = 0;
    for (const Claim& claim : _tClaims) {
        if (claim.userId == account || claim.state != State::kOpen || isBrilliance(claim.ask) != brilliance) continue;
        held += brilliance ? claim.ask.brillianceNum : claim.ask.amount;
    }
    const auto kind = brilliance ? kType::kFinance::kBrilliance : kType::kFinance::kMoney;
    return std::max(FinanceManager::getInstance().getValueByFinanceType(kind) - held, 0.0);
}

bool WithdrawalBook::hasOrderInProcess() const {
    const OrderRecords orders = ordersForJudging();
    return !orders.empty() && orders.front()["status"] != kOrderPaid;
}

bool WithdrawalBook::hasUnknownRequest() const {
    load();
    const std::string account = presentAccount();
    return std::ranges::any_of(_tClaims, [&](const Claim& claim) {
        return claim.state == State::kOpen && (claim.userId == account || claim.userId.empty());
    });
}

std::optional<WithdrawalOutcome> WithdrawalBook::whyNotNow() const {
    if (presentAccount().empty()) return WithdrawalOutcome::kNoAccount;
    if (hasUnknownRequest()) return WithdrawalOutcome::kUnsettled;
    // Whatever a screen offered: a second order must never follow one that may still be paid.
    if (hasOrderInProcess()) return WithdrawalOutcome::kPending;
    return std::nullopt;
}

std::vector<double> WithdrawalBook::doubtEnds() const {
    load();
    return doubtEndsOf(_tClaims, [](const Claim& claim) { return claim.state == State::kOpen; });
}

}  // namespace qm
