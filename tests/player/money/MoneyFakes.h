#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "player/money/MoneyPorts.h"

namespace qm {

/// Balances that only the books move.
class FakeWallet : public Wallet {
public:
    std::map<kType::kFinance, double> balances;
    /// What each credit told as "dollar_get", in order.
    std::vector<std::string> earnings;

    double balance(kType::kFinance currency) const override {
        const auto found = balances.find(currency);
        return found == balances.end() ? 0 : found->second;
    }
    void credit(kType::kFinance currency, double amount, std::string_view earning) override {
        change(currency, amount);
        if (!earning.empty()) earnings.emplace_back(earning);
    }
    void debit(kType::kFinance currency, double amount) override { change(currency, -amount); }
    void settle(kType::kFinance currency, double amount) override { balances[currency] = amount; }
    Table report() const override {
        return {{"coin", balance(kType::kFinance::kCoin)}, {"money", balance(kType::kFinance::kMoney)}};
    }
    /// As an earning or a spending elsewhere in the game does it.
    void change(kType::kFinance currency, double amount) {
        balances[currency] = std::max(balance(currency) + amount, 0.0);
        changed.emit();
    }
};

/// A save that outlives the books made over it, as a save outlives a run.
class FakeStore : public MoneyStore {
public:
    std::map<std::string, Value, std::less<>> tables;
    std::map<std::string, std::string, std::less<>> texts;
    std::string sessionCookie = "session";
    bool loaded = true;

    bool isLoaded() const override { return loaded; }
    Value read(std::string_view key) const override {
        const auto found = tables.find(key);
        return found == tables.end() ? Value() : found->second;
    }
    std::optional<std::string> readText(std::string_view key) const override {
        const auto found = texts.find(key);
        return found == texts.end() ? std::nullopt : std::optional(found->second);
    }
    void write(std::string_view key, const Table& table) override { tables[std::string(key)] = table; }
    void erase(std::string_view key) override {
        if (const auto found = tables.find(key); found != tables.end()) tables.erase(found);
        if (const auto found = texts.find(key); found != texts.end()) texts.erase(found);
    }
    std::string cookie() const override { return sessionCookie; }
};

/// Keeps what the books send until the test answers it, oldest first.
class FakeLink : public MoneyLink {
public:
    struct Sent {
        std::string method;
        std::string path;
        std::string body;
        bool afterCommit = false;
        std::function<bool()> leavesIf;
        std::shared_ptr<const bool> alive;
        Completion completion;
    };
    std::deque<Sent> sent;
    bool online = true;

    void send(std::string method, std::string_view path, std::string body, Departure departure, const Owner& owner,
              Completion completion) override {
        sent.push_back({std::move(method), std::string(path), std::move(body), departure.afterCommit,
                        std::move(departure.leavesIf), owner.aliveFlag(), std::move(completion)});
    }
    bool isOnline() const override { return online; }
    void tellOffline() override { ++offlineTold; }
    int offlineTold = 0;
    std::string withdrawalPath() const override { return "/qv/withdraw/cash/test"; }

    /// The reads of the account's figures, kept apart from the requests until the test answers them, oldest first.
    /// Given `answersReads`, each is answered at once with what it gives, as a backend that holds figures would.
    std::deque<Sent> reads;
    std::function<HttpReply()> answersReads;
    int readsAsked = 0;
    /// The session cookie saved now, which a login reply's Set-Cookie replaces as it is kept.
    std::string* cookie = nullptr;
    void readFigures(const Owner& owner, Completion completion) override {
        ++readsAsked;
        if (answersReads) return completion(answersReads());
        reads.push_back({"POST", "/qv/auth/test", "", false, {}, owner.aliveFlag(), std::move(completion)});
    }
    void keepLogin(const HttpReply& reply) override {
        if (const std::string set = headerValue(reply.headers, "Set-Cookie"); cookie && !set.empty()) *cookie = set;
    }
    /// The oldest read still unanswered hears `reply`; the test fails when none is.
    void answerRead(const HttpReply& reply) {
        ASSERT_FALSE(reads.empty()) << "no read under way";
        Sent read = std::move(reads.front());
        reads.pop_front();
        if (*read.alive && read.completion) read.completion(reply);
    }

    /// The commit of the save that releases the requests held for it: each whose condition no longer holds never
    /// leaves, and hears so at once.
    void commit() {
        for (auto request = sent.begin(); request != sent.end();) {
            if (!request->afterCommit || !request->leavesIf || !*request->alive || request->leavesIf()) {
                ++request;
                continue;
            }
            const Sent held = std::move(*request);
            request = sent.erase(request);
            if (*held.alive && held.completion) held.completion({.error = "not sent", .wasSent = false});
        }
    }

    /// The oldest request still unanswered hears `reply`; the test fails when none is.
    void answer(const HttpReply& reply) {
        ASSERT_FALSE(sent.empty()) << "no request under way";
        Sent request = std::move(sent.front());
        sent.pop_front();
        if (*request.alive && request.completion) request.completion(reply);
    }
};

/// A login reply of `userId` that holds its figures.
inline HttpReply loginReplyOf(const std::string& userId, double coins, double money) {
    return {200, toJson(Table{{"data", Table{{"user_id", userId}, {"coin", coins}, {"money", money}}}})};
}

/// A backend that no other device changes: a read before a report gives `userId` the figures that the balance book
/// of `store` was last in step with under it, none before it was ever.
inline HttpReply unchangedFigures(const FakeStore& store, const std::string& userId) {
    for (const Value& account : store.read("balanceBook")["accounts"].asTable().items()) {
        if (account["user"].toText() == userId) {
            return loginReplyOf(userId, account["coinsInStep"].asNumber(), account["inStep"].asNumber());
        }
    }
    return loginReplyOf(userId, 0, 0);
}

/// Ports of fakes, with a clock of the game's time that the test moves on.
struct FakePorts {
    FakePorts() {
        link.cookie = &store.sessionCookie;
        clock.loggedIn(kBackendStart);
    }
    FakePorts(const FakePorts&) = delete;
    FakePorts& operator=(const FakePorts&) = delete;

    /// The backend's time that the login before the test told.
    static constexpr std::int64_t kBackendStart = 1'700'000'000'000;
    /// As a login of the account told it now; nothing, as one that told none.
    void setBackendMillis(std::optional<std::int64_t> millis) { clock.loggedIn(millis.value_or(0)); }

    double seconds = 0;
    MoneyClock clock{[this] { return seconds; }};
    FakeWallet wallet;
    FakeStore store;
    FakeLink link;

    MoneyPorts ports() { return {clock, wallet, store, link}; }
};

}  // namespace qm
