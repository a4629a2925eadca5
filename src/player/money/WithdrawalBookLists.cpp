// WithdrawalBook: what a readable list of an account's orders settles, step by step.

#include <algorithm>

#include "player/money/WithdrawalBook.h"

namespace qm {

void WithdrawalBook::settle(const std::string& userId, MoneyMoment asked, const OrderRecords& orders) {
    adoptEarlierRequests(userId);
    forgetExpired();
    ListReading reading = readAgainst(_tKnown[userId], candidatesFor(userId, asked), orders);
    _tKnown[userId] = std::move(reading.known);
    takeListed(reading.ordered);
    judgeFailed(userId, asked);
    save();
    showList(userId, asked, orders);
    tellChanged();
    // A screen open meanwhile showed no account's orders; it shows those of the account that holds the session next.
    if (presentAccount().empty())
        _rSession.keepUntilHeld(Due::kWithdrawalsShown, _tReplies, [this] { changed.emit(); });
}

void WithdrawalBook::adoptEarlierRequests(const std::string& userId) {
    // One at a time, while the account has no open request that an order could be taken for instead.
    const auto hasOpenRequest = [&] {
        return std::ranges::any_of(_tRequests, [&](const Request& request) {
            return request.userId == userId && request.state == State::kOpen;
        });
    };
    for (Request& request : _tRequests) {
        if (request.userId.empty() && !hasOpenRequest()) request.userId = userId;
    }
}

std::vector<OrderCandidate> WithdrawalBook::candidatesFor(const std::string& userId, MoneyMoment asked) const {
    constexpr auto kindOf = [](State state) {
        switch (state) {
            case State::kOpen: return OrderCandidate::Kind::kOpen;
            case State::kAccepted: return OrderCandidate::Kind::kAccepted;
            case State::kFailed: return OrderCandidate::Kind::kLate;
        }
        return OrderCandidate::Kind::kOpen;
    };
    std::vector<OrderCandidate> candidates;
    for (const Request& request : _tRequests) {
        // A list asked before the sending cannot show the order.
        const bool mayBeListed = !request.times.sent || request.times.sent->stamp < asked.stamp;
        if (request.userId != userId || !mayBeListed) continue;
        candidates.push_back(
            {request.id, request.asked.wd_note, request.asked.amount, kindOf(request.state), request.hasBaseline});
    }
    return candidates;
}

void WithdrawalBook::takeListed(const std::vector<std::int64_t>& ordered) {
    // A reading names each of the requests that it was given at most once.
    for (const std::int64_t id : ordered) {
        const Request request = *find(id);
        remove(id);
        _tListed.insert(id);
        if (request.state != State::kAccepted) chargeCost(request);
    }
}

void WithdrawalBook::judgeFailed(const std::string& userId, MoneyMoment asked) {
    for (Request& request : _tRequests) {
        if (request.userId != userId) continue;
        request.hasBaseline = true;
        if (request.state == State::kOpen && listTellsFailed(request.reply, request.times, asked)) {
            request.state = State::kFailed;
            request.since = lateOrderClock().value_or(0);
        }
    }
}

void WithdrawalBook::forgetExpired() {
    const auto now = lateOrderClock();
    if (!now) return;
    for (Request& request : _tRequests) {
        if (request.state != State::kOpen && (request.since <= 0 || request.since > *now)) request.since = *now;
    }
    std::erase_if(_tRequests, [now](const Request& request) {
        return request.state != State::kOpen && *now - request.since > kLateOrderMillis;
    });
}

void WithdrawalBook::showList(const std::string& userId, MoneyMoment asked, const OrderRecords& orders) {
    const auto last = _tLastLists.find(userId);
    if (last == _tLastLists.end() || last->second.asked.stamp < asked.stamp) _tLastLists[userId] = {asked, orders};
}

}  // namespace qm
