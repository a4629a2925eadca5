#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"

namespace qm {

class Clock;

/// A stand-in for the game server and the account backend, on a free loopback port and on threads of its own.
///
/// It pays nobody and invents nobody. Its address differs from run to run; its accounts last, in `sandbox.db`.
class Sandbox {
public:
    struct Options {
        std::string dataFolder;      ///< Must exist. Ends in "/".
        std::string resourceFolder;  ///< Holds pb/. Ends in "/".
    };

    /// Serving by the time it returns; null, with a line for the player in `error`, if it cannot. A damaged database
    /// is set aside. `clock` must outlive the sandbox.
    static std::unique_ptr<Sandbox> start(const Options& options, const Clock& clock, std::string& error);
    ~Sandbox();

    /// The base address of both servers, without a closing slash.
    const std::string& url() const;
    /// What the player should hear about the start, such as a database set aside; usually empty.
    const std::string& startWarning() const;

    // The operator's controls, for tests. What they set lasts for this run, except for a payment and an order.

    /// The ids of all accounts, oldest first. An account's invitation code is its id, written out.
    std::vector<std::int64_t> userIds() const;
    /// The user game data that the account last uploaded; nil when there is none.
    Value userGameData(std::int64_t userId) const;
    /// The account's balances as it holds them now: {coin, money}; nil for no such account.
    Value balances(std::int64_t userId) const;
    /// The account's withdrawal orders, each as its list shows it, newest first; those still being stored too.
    std::vector<Value> withdrawals(std::int64_t userId) const;
    /// The newest log records, oldest first.
    std::vector<std::string> logRecords() const;

    /// Marks the account's withdrawals in process as paid, now; false when it has none.
    bool markWithdrawalPaid(std::int64_t userId);
    /// Stamps the orders, their payments and the logins' `login_time` by a clock of the backend's own, this far ahead
    /// of the device clock (behind when negative). A real backend's clock is not the player's.
    void setOrderClockOffset(std::int64_t seconds);
    /// Lists each new order only this many seconds after it arrived, as a backend that is slow to store it would. The
    /// order keeps that time across a restart, since it is in the database.
    void setOrderStoringDelay(std::int64_t seconds);
    /// Applies each balance report that arrives only this many seconds after it was answered, over whatever balance
    /// the account has by then, even one of a newer report: a backend whose writes may land out of order. A report
    /// keeps that time across a restart, since it is in the database.
    void setReportApplyDelay(std::int64_t seconds);
    /// The block test names no user, so this blocks whoever asks.
    void setBlocked(bool blocked);
    /// Sets one value of the configuration (see sandbox/Config.h); nil removes it. For example
    /// ("ad", "shuffle", 3), ("coin", "videoGold", "{5,9}"), ("organic", "reward_shield", 1), ("game", "version", "2").
    void setConfig(const std::string& section, const std::string& key, Value value);
    /// Answers a GET of `path` with these bytes.
    void serveFile(const std::string& path, std::string content);

private:
    struct Parts;
    explicit Sandbox(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> _pParts;
};

}  // namespace qm
