#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "engine/io/HttpMessage.h"
#include "player/money/MoneyClock.h"

namespace qm {

/// The two rewards that an invited friend brings the inviter, each paid once.
enum class InviteReward {
    kFriend,  ///< For joining: reported by the invitation report, listed as "inviter_coin".
    kExtra,   ///< For the friend's extra mission: the extra claim, listed as "inviter_reward_extra".
};

/// How a readable invitation list shows one reward of one record. The share screen, the payment check and the book
/// all read it so: a number 0 is unpaid, any other number (or a number's text) paid, anything else tells nothing.
enum class Listed { kUnpaid, kPaid, kUntold };

Listed listedAs(const Value& record, InviteReward reward);

/// The records of an invitation list reply that is readable: a JSON object whose `code`, if any, is 200, and whose
/// `data`, if any, is a list. Only the items that are objects count as records. Nothing for any other reply.
std::optional<std::vector<Value>> readInvitationList(const Value& reply);

/// Where the book stands with one reward of one invitation, for the account signed in.
enum class RewardState {
    kNone,      ///< Never claimed, or its claim never left.
    kOpen,      ///< Claimed, and neither an acceptance nor a list has told: it is not claimed again meanwhile.
    kUnpaid,    ///< A list told that the backend did not pay it: it may be claimed again, for the same amount.
    kCredited,  ///< Credited once: never claimed or credited again, whatever a late list shows.
};

struct RewardClaim {
    RewardState state = RewardState::kNone;
    /// Drawn for its first claim and kept until it is credited; nothing for a reward never claimed, or credited.
    std::optional<double> amount;

    bool mayClaim() const { return state == RewardState::kNone || state == RewardState::kUnpaid; }
};

/// An invitation list request as it went out: the account whose session asked, and when.
struct ListAsk {
    std::string account;
    MoneyMoment moment;
};

/// A claim that the book has recorded, to send as `amounts` {row id: amount} and to hand back with its reply.
struct SentClaim {
    std::string account;
    InviteReward reward = InviteReward::kFriend;
    Table amounts;
};

/// The invitation rewards in flight: the invitation report (kFriend) and the extra claim (kExtra), each for rows of
/// the invitation list keyed by the row's `id` as text, and the invited player's progress reports. Everything is kept
/// in the save with the account it belongs to, and only that account's lists settle it.
///
/// A claim is recorded before it is sent and credited once: at its acceptance, or when a readable list of its account
/// shows it paid, whenever that comes. A list that shows it unpaid frees it for another claim only as
/// listTellsFailed allows.
class InvitationBook {
public:
    explicit InvitationBook(MoneyClock& clock) : _tClock(clock) {}

    /// The account whose session the game holds now: claims, lists and reports from now on are its. What was kept
    /// without an account (before the first login, or by the version before) becomes its.
    void signedIn(const std::string& userId);
    const std::string& account() const;

    /// That reward of that row, for the account signed in.
    RewardClaim claimOf(InviteReward reward, const std::string& rowId) const;

    /// Records a claim of `amounts` {row id: amount} and hands back what to send: the rows that may be claimed, each
    /// with its kept amount where it has one. Call it in the frame that sends it, whose commit comes before the request
    /// leaves. Empty amounts when nothing may be claimed.
    SentClaim claim(InviteReward reward, const Table& amounts);
    /// What the reply to that claim tells: the money to credit now. One that never left is forgotten.
    double answered(const SentClaim& claim, const HttpReply& reply);

    /// Call it as an invitation list request is sent.
    ListAsk askList();
    /// Settles what that list, read by readInvitationList, tells of the asking account's rewards: the money to credit
    /// now.
    double judge(const std::vector<Value>& records, const ListAsk& asked);

    /// Keeps {progress, max} as the newest progress report of the account signed in, until the backend takes it.
    void keepProgress(const Table& report);
    /// The signed-in account's newest report that the backend has not taken; nil when none.
    Value progressOwed() const;
    /// The backend took `report` from that account: it is forgotten unless a newer one replaced it.
    void progressTaken(const std::string& account, const Value& report);

    /// When the minutes of doubt of the open claims end, in the game's own time of this run.
    std::vector<double> doubtEnds() const;

private:
    struct Record {
        std::string account;
        InviteReward reward = InviteReward::kFriend;
        std::string rowId;
        double amount = 0;
        RewardState state = RewardState::kOpen;
        /// For an open one. One of an earlier run counts as unanswered.
        ReplyState reply = ReplyState::kUnknown;
        /// Of this run only.
        RequestTimes times;
        /// What it was before its claim of this run, for a claim that never left.
        RewardState before = RewardState::kNone;
    };
    struct Progress {
        std::string account;
        Value report;
    };

    /// Reads the save at the first use in a run once the save is loaded; until then the book holds nothing.
    void load() const;
    void store() const;
    Record* find(const std::string& account, InviteReward reward, const std::string& rowId);
    const Record* find(const std::string& account, InviteReward reward, const std::string& rowId) const;
    /// Marks it credited and gives its amount, once.
    double credit(Record& record);

    MoneyClock& _tClock;
    mutable bool _bLoaded = false;
    mutable std::string _strAccount;
    mutable std::vector<Record> _tRecords;
    mutable std::vector<Progress> _tProgress;
    mutable Table _tStored;
};

}  // namespace qm
