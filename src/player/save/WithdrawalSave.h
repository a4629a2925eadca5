#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace qm {

/// A withdrawal request as it was sent to the account backend.
struct SentWithdrawal {
    std::string wd_note;
    double amount = 0;
    /// What a brilliance order costs; 0 for one paid in dollars.
    int brillianceNum = 0;
    /// The account that sent it, the user table's user id. Empty in a record of the version before, until the first
    /// list of an account adopts it.
    std::string userId;
    /// Tells it from the requests before and after it. Made from the device clock, but never compared with a time of
    /// the backend's.
    std::int64_t id = 0;
    /// The `apply_ts` of each order of its kind and amount that the last list before sending showed, as the backend
    /// wrote them. Nothing in a record of the version before, which kept none.
    std::optional<std::vector<std::int64_t>> knownOrders;
    /// A whole reply came that was no acceptance: the backend is done with it, so the next list decides.
    bool isAnswered = false;
};

/// The withdrawal requests whose outcome is not known yet, at most one for each account. A record is saved before its
/// request goes out, so that a reply lost to a closed connection or a quit still leaves it for a later list to settle.
///
/// Beside them it keeps, for this run only, whether each one's reply may still come, when it was sent, and the last
/// readable order list of each account.
class WithdrawalSave {
public:
    const std::vector<SentWithdrawal>& getSentWithdrawals() const { return _tSentWithdrawals; }
    /// That account's; null when it has none. Never one of the version before, which names no account.
    const SentWithdrawal* sentWithdrawalOf(std::string_view userId) const;
    /// Its record is kept: it has been neither taken nor known to have failed.
    bool isWithdrawalUnsettled(const SentWithdrawal& sent) const { return findSent(sent.id) != nullptr; }

    /// Its reply may still arrive in this run; never true after a load.
    bool isWithdrawalReplyDue(const SentWithdrawal& sent) const;
    /// In the game's own time (Director::getRunSeconds). One sent before this run counts as sent at its start.
    double getWithdrawalSentRunSeconds(const SentWithdrawal& sent) const;

    /// Also drops the account's last order list, which cannot show this order.
    void saveSentWithdrawal(SentWithdrawal request, double runSeconds);
    /// No reply comes in this run any more: a whole one that was no acceptance, or none at all.
    void setWithdrawalReplyHeard(const SentWithdrawal& sent, bool isAnswered);
    /// A record of the version before becomes that account's.
    void adoptSentWithdrawal(const SentWithdrawal& sent, const std::string& userId);
    void forgetSentWithdrawal(const SentWithdrawal& sent);

    /// The orders of the last readable list of that account in this run, newest first; null before one came.
    const std::vector<Value>* getLastOrderList(const std::string& userId) const;
    void setLastOrderList(const std::string& userId, std::vector<Value> orders);
    /// The requests sent in this run, so that a list asked for before one of them is known for one.
    int getWithdrawalsSent() const { return _nSent; }

protected:
    void loadWithdrawal();

private:
    struct InThisRun {
        bool isReplyDue = false;
        double sentRunSeconds = 0;
    };

    SentWithdrawal* findSent(std::int64_t id);
    const SentWithdrawal* findSent(std::int64_t id) const;
    void saveSentWithdrawals();
    /// The record under the key of the version before, if any: it becomes one of the list, in the same frame.
    void takeOverEarlierRecord();

    std::vector<SentWithdrawal> _tSentWithdrawals;
    std::map<std::int64_t, InThisRun> _tInThisRun;
    std::map<std::string, std::vector<Value>> _tLastOrderLists;
    int _nSent = 0;
};

}  // namespace qm
