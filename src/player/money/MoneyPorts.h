#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Owner.h"
#include "base/Signal.h"
#include "base/Value.h"
#include "data/Types.h"
#include "engine/io/HttpMessage.h"
#include "player/money/MoneyClock.h"

// What the money books use of the rest of the game. They reach nothing else of it: the ledger hands each book these,
// made by app/GamePorts for the game, so that a book can be read, and tested, on its own.

namespace qm {

/// The device's balances, as the books move them.
class Wallet {
public:
    virtual ~Wallet() = default;
    virtual double balance(kType::kFinance currency) const = 0;
    /// A reward paid: an earning, with its sound and records. `earning`, a member of kGainMoneyType, is told with it
    /// as "dollar_get"; an empty one tells none.
    virtual void credit(kType::kFinance currency, double amount, std::string_view earning) = 0;
    /// A withdrawal's cost, once the backend has the order.
    virtual void debit(kType::kFinance currency, double amount) = 0;
    /// What a login's merge leaves the balance at: neither an earning nor a spending.
    virtual void settle(kType::kFinance currency, double amount) = 0;
    /// The balances as a balance report tells them: {coin, money, coin_today, money_today}.
    virtual Table report() const = 0;
    /// The coins or the money changed, by whatever means: the backend should hear of it.
    Signal<> changed;
};

/// The part of the save that the books keep, and the session cookie saved now.
class MoneyStore {
public:
    virtual ~MoneyStore() = default;
    /// Before the save is loaded there is nothing to read, and nothing may be written over it.
    virtual bool isLoaded() const = 0;
    /// The save's fields have been loaded, and isLoaded() holds.
    Signal<> loaded;
    /// The table kept under `key`; nil when there is none.
    virtual Value read(std::string_view key) const = 0;
    /// The text kept under `key`, for the records of versions before, which were no tables of this form.
    virtual std::optional<std::string> readText(std::string_view key) const = 0;
    virtual void write(std::string_view key, const Table& table) = 0;
    virtual void erase(std::string_view key) = 0;
    virtual std::string cookie() const = 0;
};

/// When a request leaves: at once, or only once the save is committed (HttpRequest::afterCommit), and then only if
/// `leavesIf`, when given, still holds as it leaves (HttpRequest::leavesIf).
struct Departure {
    bool afterCommit = false;
    std::function<bool()> leavesIf;
};

/// The account backend, under the session cookie saved now.
class MoneyLink {
public:
    using Completion = std::function<void(const HttpReply&)>;

    virtual ~MoneyLink() = default;
    /// Sends a JSON body as `departure` says; `completion` hears the reply, whatever its status, while `owner` lives.
    /// Without a network it fails as any request does then, and nobody is told.
    virtual void send(std::string method, std::string_view path, std::string body, Departure departure,
                      const Owner& owner, Completion completion) = 0;
    /// Whether there is a network.
    virtual bool isOnline() const = 0;
    /// Tells the player that what they asked for cannot leave without a network.
    virtual void tellOffline() = 0;
    /// The same, for what the player asked for: without a network nothing leaves, the player is told, and the answer
    /// is false.
    bool sendAsked(std::string method, std::string_view path, std::string body, Departure departure, const Owner& owner,
                   Completion completion) {
        if (!isOnline()) {
            tellOffline();
            return false;
        }
        send(std::move(method), path, std::move(body), std::move(departure), owner, std::move(completion));
        return true;
    }
    /// Where withdrawals are asked for and listed.
    virtual std::string withdrawalPath() const = 0;
    /// Reads the account's figures afresh by its login, quietly: the login body saved now goes under the session cookie
    /// saved now, and `completion` hears the reply, whatever its status, while `owner` lives. Nothing else of a login
    /// follows it: no screen, no record fetch, no new account's gift.
    virtual void readFigures(const Owner& owner, Completion completion) = 0;
    /// The session cookie and the user's login time that a login reply of the account of the session brought are kept,
    /// as a login's are. The books' own clock hears that time with the figures (MoneyClock::figuresRead).
    virtual void keepLogin(const HttpReply& reply) = 0;
};

/// What the ledger hands its books.
struct MoneyPorts {
    MoneyClock& clock;
    Wallet& wallet;
    MoneyStore& store;
    MoneyLink& link;
};

}  // namespace qm
