#include "player/money/WithdrawalBook.h"

#include <algorithm>
#include <utility>

#include "base/Json.h"
#include "player/net/BackendReply.h"

namespace qm {
namespace {

/// An order that stands for a request whose order may be in process and not listed yet.
Order inProcessOrder(const WithdrawalRequest& request) { return {request.wd_note, request.amount}; }

}  // namespace

std::string WithdrawalBook::presentAccount() const { return _rSession.account().value_or(""); }

WithdrawalBook::Request* WithdrawalBook::find(std::int64_t id) {
    return const_cast<Request*>(std::as_const(*this).find(id));
}

const WithdrawalBook::Request* WithdrawalBook::find(std::int64_t id) const {
    const auto found = std::ranges::find(_tRequests, id, &Request::id);
    return found == _tRequests.end() ? nullptr : &*found;
}

std::int64_t WithdrawalBook::newId() {
    for (const Request& request : _tRequests) _nLastId = std::max(_nLastId, request.id);
    if (!_tListed.empty()) _nLastId = std::max(_nLastId, *_tListed.rbegin());
    return ++_nLastId;
}

std::optional<std::int64_t> WithdrawalBook::lateOrderClock() const { return _tPorts.clock.backendMillis(); }

void WithdrawalBook::remove(std::int64_t id) {
    std::erase_if(_tRequests, [id](const Request& request) { return request.id == id; });
}

bool WithdrawalBook::askOrders(std::function<void(const OrderList&)> callback) {
    const std::string account = presentAccount();
    const MoneyMoment asked = _tPorts.clock.now();
    return _tPorts.link.sendAsked("POST", _tPorts.link.withdrawalPath(), toJson(Table{{"wd_type", 1}}), {}, _tReplies,
                                  [this, account, asked, callback = std::move(callback)](const HttpReply& reply) {
                                      const OrderList orders = readOrderList(reply);
                                      if (orders && !account.empty()) settle(account, asked, *orders);
                                      if (callback) callback(orders);
                                  });
}

void WithdrawalBook::request(const WithdrawalRequest& request, const std::string& address, Done done) {
    const std::string account = presentAccount();
    if (const auto refusal = whyNotNow(request)) return done(*refusal);

    // Asked now, after the player asked: a list asked before, as the screen opened, may miss an order that another
    // device of the account made since, which would then be doubled, or a lost reply taken for.
    const bool isAsked = askOrders([this, account, request, address, done](const OrderList& orders) {
        if (!orders) return done(WithdrawalOutcome::kOrdersUnread);
        if (const auto refusal = whyNotNowFor(account, request)) return done(*refusal);
        // And the balance in step with the account's figures, which another device may have spent since.
        _rBalances.bringInStep([this, account, request, address, done](bool isMerged) {
            if (!isMerged) return done(WithdrawalOutcome::kOrdersUnread);
            if (const auto refusal = whyNotNowFor(account, request)) return done(*refusal);
            sendRequest(request, address, done);
        });
    });
    if (!isAsked) done(WithdrawalOutcome::kNoNetwork);
}

std::optional<WithdrawalOutcome> WithdrawalBook::whyNotNowFor(const std::string& account,
                                                              const WithdrawalRequest& request) {
    // The account may have changed meanwhile, and a list may have left it a request of the version before.
    if (presentAccount() != account) return WithdrawalOutcome::kAccountChanged;
    return whyNotNow(request);
}

void WithdrawalBook::sendRequest(const WithdrawalRequest& request, const std::string& address, const Done& done) {
    // A merge may have lowered the balance since the dialog showed it, even while the list before the sending was read.
    const auto covers = [this, request] { return spendable(request.currency()) >= request.cost(); };
    if (!covers()) {
        changed.emit();
        return done(WithdrawalOutcome::kBeyondBalance);
    }
    const std::int64_t id = newId();
    const std::string account = presentAccount();
    Request sent{account, id, request};
    sent.reply = ReplyState::kDue;
    sent.times.sent = _tPorts.clock.now();
    _tRequests.push_back(sent);
    save();

    const Table body{{"wd_note", request.wd_note}, {"wd_type", 1}, {"account", address}, {"amount", request.amount}};
    // And once more as it leaves, after its record's commit: a reply that came later in this frame may have merged, or
    // a switch of account may have begun. Only while its own account holds the session, so that the balance is weighed
    // against the open requests of the others, this one not among them, and it goes under its own account's session.
    const auto leavesIf = [this, id, account, covers] {
        if (presentAccount() != account) {
            _tHeldBack[id] = WithdrawalOutcome::kAccountChanged;
            return false;
        }
        if (covers()) return true;
        _tHeldBack[id] = WithdrawalOutcome::kBeyondBalance;
        return false;
    };
    const bool isSent = _tPorts.link.sendAsked(
        "PUT", _tPorts.link.withdrawalPath(), toJson(body), {.afterCommit = true, .leavesIf = leavesIf}, _tReplies,
        [this, id, done](const HttpReply& reply) { readRequestReply(id, reply, done); });
    if (isSent) return tellChanged();
    remove(id);
    save();
    done(WithdrawalOutcome::kNoNetwork);
}

void WithdrawalBook::readRequestReply(std::int64_t id, const HttpReply& reply, const Done& done) {
    Request* request = find(id);
    if (neverLeft(reply)) {
        // As if never asked for; the player is told why.
        const auto heldBack = _tHeldBack.find(id);
        const WithdrawalOutcome outcome =
            heldBack == _tHeldBack.end() ? WithdrawalOutcome::kNotSaved : heldBack->second;
        if (heldBack != _tHeldBack.end()) _tHeldBack.erase(heldBack);
        remove(id);
        save();
        tellChanged();
        return done(outcome);
    }
    if (request && request->state == State::kOpen) {
        if (readReply(ReplyForm::kMoneyRequest, reply).isAccepted) {
            request->state = State::kAccepted;
            request->since = lateOrderClock().value_or(0);
            chargeCost(*request);
        } else {
            request->reply = ReplyState::kUnknown;
        }
        save();
        tellChanged();
    }
    // An accepted request is known at once; for any other, the list tells what it came to.
    if (outcomeOf(id) == WithdrawalOutcome::kOrdered) return done(WithdrawalOutcome::kOrdered);
    const bool isAsked = askOrders([this, id, done](const OrderList&) { done(outcomeOf(id)); });
    if (!isAsked) done(outcomeOf(id));
}

WithdrawalOutcome WithdrawalBook::outcomeOf(std::int64_t id) const {
    const Request* request = find(id);
    if (!request) return _tListed.contains(id) ? WithdrawalOutcome::kOrdered : WithdrawalOutcome::kFailed;
    switch (request->state) {
        case State::kOpen: return WithdrawalOutcome::kUnknown;
        case State::kAccepted: return WithdrawalOutcome::kOrdered;
        case State::kFailed: return WithdrawalOutcome::kFailed;
    }
    return WithdrawalOutcome::kUnknown;
}

void WithdrawalBook::chargeCost(const Request& request) {
    const kType::kFinance currency = request.asked.currency();
    if (currency == kType::kFinance::kMoney && request.userId != _rSession.standsFor()) {
        // Its account's figure held those dollars; the balance stands for another account's figure since a switch.
        return _rBalances.noteWithdrawnFrom(request.userId, request.asked.cost());
    }
    // Before the report of the new balance, which tells the backend of them.
    if (currency == kType::kFinance::kMoney) {
        _rBalances.noteWithdrawn(std::min(request.asked.cost(), _tPorts.wallet.balance(currency)));
    }
    _tPorts.wallet.debit(currency, request.asked.cost());
}

OrderRecords WithdrawalBook::ordersToJudge(const std::string& userId) const {
    OrderRecords orders;
    for (const Request& request : _tRequests) {
        if (request.userId == userId && request.state != State::kFailed)
            orders.push_back(inProcessOrder(request.asked));
    }
    if (const auto last = _tLastLists.find(userId); last != _tLastLists.end()) {
        orders.insert(orders.end(), last->second.orders.begin(), last->second.orders.end());
    }
    return orders;
}

void WithdrawalBook::judge() {
    _tJudged.clear();
    for (const Request& request : _tRequests) _tJudged.try_emplace(request.userId);
    for (const auto& [userId, list] : _tLastLists) _tJudged.try_emplace(userId);
    for (auto& [userId, state] : _tJudged) state = OrderState::of(ordersToJudge(userId));
}

void WithdrawalBook::tellChanged() {
    judge();
    changed.emit();
}

const OrderState& WithdrawalBook::judgedOrders() const {
    static const OrderState kNoOrders;
    const auto judged = _tJudged.find(presentAccount());
    return judged == _tJudged.end() ? kNoOrders : judged->second;
}

double WithdrawalBook::spendable(kType::kFinance currency) const {
    const std::string account = presentAccount();
    double held = 0;
    for (const Request& request : _tRequests) {
        const bool isHeld = request.userId != account && request.state == State::kOpen;
        if (isHeld && request.asked.currency() == currency) held += request.asked.cost();
    }
    return std::max(_tPorts.wallet.balance(currency) - held, 0.0);
}

bool WithdrawalBook::hasUnknownRequest() const {
    const std::string account = presentAccount();
    return std::ranges::any_of(_tRequests, [&](const Request& request) {
        return request.state == State::kOpen && (request.userId == account || request.userId.empty());
    });
}

std::optional<WithdrawalOutcome> WithdrawalBook::whyNotNow(const WithdrawalRequest& request) {
    if (_rSession.isSwitching()) return WithdrawalOutcome::kLoginUnderWay;
    if (presentAccount().empty()) return WithdrawalOutcome::kNoAccount;
    if (hasUnknownRequest()) return WithdrawalOutcome::kUnsettled;
    // Whatever a screen offered: a second order must never follow one that may still be paid.
    if (hasOrderInProcess()) return WithdrawalOutcome::kPending;
    // And whatever a screen asked for: only what its item asks under the orders judged now, as a list read since may
    // have shown the once-only order, or a brilliance order that raises the cost of the next.
    if (!isItemsRequest(request, judgedOrders())) return WithdrawalOutcome::kNotOffered;
    return std::nullopt;
}

void WithdrawalBook::checkAfterDoubt() {
    _rSession.whenHeld(Due::kWithdrawalDoubt, _tReplies, [this] {
        if (_tPorts.link.isOnline()) askOrders({});
    });
}

std::vector<double> WithdrawalBook::doubtEndTimes() const {
    return doubtEndsOf(_tRequests, [](const Request& request) { return request.state == State::kOpen; });
}

}  // namespace qm
