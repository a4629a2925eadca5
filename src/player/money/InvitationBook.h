#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "base/Signal.h"
#include "base/Value.h"
#include "engine/io/HttpMessage.h"
#include "player/money/BalanceBook.h"
#include "player/money/BookRecord.h"
#include "player/money/FailureRules.h"
#include "player/money/InvitationRules.h"
#include "player/money/MoneyPorts.h"
#include "player/money/MoneySession.h"
#include "player/money/ReportLine.h"

namespace qm {

/// The invitation rewards in flight: the invitation report (kFriend) and the extra claim (kExtra), each for rows of
/// the invitation list keyed by the row's `id` as text, and the invited player's progress reports. The book sends
/// them itself, and its lists, under the account of the money session; without one it sends nothing. Everything is
/// kept in the save with the account whose session sent it, and only that account's lists settle it.
///
/// When a claim is sent: which friends a list calls to pay, and when a row's extra claim may go, are the rules of
/// InvitationRules.h, which friendPayment and extraClaimShown apply to the book's own claims. A claim is recorded, and
/// leaves only once that record is committed. When it is credited: once, at its acceptance, or when a readable list of
/// its account shows it paid, whenever that comes; a friend's reward is told to the analytics as it is credited. Its
/// dollars go to the account that claimed it (bookCredits), whichever the session holds by then. Any
/// other reply tells nothing, so a list that shows it unpaid frees it for another claim only as listTellsFailed allows,
/// and the book asks for that list itself once the minute of doubt is over (checkAfterDoubt).
class InvitationBook {
public:
    /// What the sender of a claim hears once its reply is read: whether the backend accepted it, and the reply.
    using ClaimDone = std::function<void(bool accepted, const HttpReply& reply)>;

    /// `balances` hears of the rewards credited to an account whose figure the balance no longer stands for.
    InvitationBook(const MoneyPorts& ports, MoneySession& session, BalanceBook& balances);

    /// A login's merge is about to make `userId` the account of the session. What was kept without an account (by the
    /// version before, or before any sign-in of this run) becomes its, and a progress report of its that failed may go
    /// again.
    void signIn(const std::string& userId);

    /// That reward of that row, for the account of the session.
    RewardClaim claimOf(InviteReward reward, const std::string& rowId) const;
    /// The friends whose reward the list `invitations` calls to claim, by the book's claims (planInvitePayment).
    InvitePayment friendPayment(const Value& invitations,
                                const std::function<double(double granted)>& amountAfter) const;
    /// What the row `rowId` of the list of `listedFor` shows of its extra reward, by how its list marks it, whether the
    /// friend's mission is complete, and the book's claim of it (extraClaimShown). It may be claimed only while
    /// `listedFor` holds the session: after a switch the row is another account's, whose claim would be judged by this
    /// account's claims and go under its session.
    ExtraClaimShown extraClaimShown(const std::string& rowId, const std::optional<std::string>& listedFor,
                                    Listed listed, bool missionComplete, double drawn) const;

    /// Claims `amounts` {row id: amount}: the rows that may be claimed, each for its kept amount where it has one. The
    /// claim is recorded under the session's account and sent once that is committed, and `done` hears its reply, after
    /// what it credits. Nothing is sent, nor heard, when no account holds the session, the save is not loaded yet, or
    /// no row may be claimed.
    void sendClaim(InviteReward reward, const Table& amounts, ClaimDone done = {});
    /// The extra claim of an invitation row: its `reward_money`, or the amount kept for its `id` by an earlier claim.
    void putRewardExtraV2(const Value& row, ClaimDone done = {});
    /// The friends' rewards {row id as text: money} that the payment check put together.
    void putRewardCompleteV2(const Table& rewards, ClaimDone done = {});

    /// Asks for the invitation list of the session's account. Before `callback` and listRead hear a readable reply,
    /// the list settles that account's claims and credits what it shows paid. Neither hears anything when the session
    /// has changed meanwhile, nor before the save is loaded, when nothing is asked. Asked while no account holds the
    /// session, the list is asked once one holds it again (MoneySession::keepUntilHeld), and only listRead hears it.
    void shareData(std::function<void(const Value& reply)> callback);
    /// A readable invitation list of the session's account has settled the book, whoever asked for it: the reply.
    Signal<const Value&> listRead;

    /// Keeps {progress, max} as the newest progress report of the session's account until the backend takes it, and
    /// sends it.
    void sendShareTaskProgress(const Table& report);
    /// Sends the newest report of the session's account that the backend has not taken. One is under way at a time,
    /// the newest next (ReportLine), and the backend keeps the greatest progress it has heard. One that failed waits
    /// for that account's next login; a newer one, or another account's, goes at once.
    void sendOwedProgress();

    /// When the minutes of doubt of the open claims end, in the game's own time of this run.
    std::vector<double> doubtEndTimes() const;
    /// The minute of doubt of some open claim has just ended: only now may a list tell that it was not paid, so the
    /// book asks for one, whether or not a screen shows the invitations; without a network, none.
    void checkAfterDoubt();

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
        /// Credited, and its dollars not yet in the balance nor noted for its account (bookCredits).
        bool isUnbooked = false;
    };
    struct Progress {
        std::string account;
        Value report;
        /// It failed, and waits for the account's next login. Of this run only.
        bool failed = false;
    };
    /// A claim as it was recorded, to send as `amounts` {row id: amount} and to settle by its reply.
    struct SentClaim {
        std::string account;
        InviteReward reward = InviteReward::kFriend;
        Table amounts;
    };
    /// A list request as it went out: the account whose session asked, and when.
    struct ListAsk {
        std::string account;
        MoneyMoment moment;
    };
    /// What a reply or a list credits, by reward.
    struct Credits {
        double friends = 0;
        double extras = 0;

        void add(InviteReward reward, double money) { (reward == InviteReward::kFriend ? friends : extras) += money; }
    };

    // InvitationBook.cpp: the claims and what settles them.
    SentClaim recordClaim(const std::string& account, InviteReward reward, const Table& amounts);
    void settleReply(const SentClaim& claim, const HttpReply& reply);
    void settleList(const std::vector<Value>& records, const ListAsk& asked);
    /// Marks it credited, once; bookCredits then books its dollars.
    static void markCredited(Record& record);
    /// The dollars of the rewards credited go to the account that claimed them: into the balance when it stands for
    /// that account, each as an earning of its own, and otherwise to that account's next merge. While no account holds
    /// the session, the balance may yet come to stand for another, so they wait until one holds it again.
    void bookCredits();
    void bookHeldCredits();
    void credit(const Credits& credits);
    /// Asks for the list of the account that holds the session now.
    void askList(std::function<void(const Value& reply)> callback);
    Record* find(const std::string& account, InviteReward reward, const std::string& rowId);
    const Record* find(const std::string& account, InviteReward reward, const std::string& rowId) const;
    /// Sends under the book's own owner, so that no reply reaches a book that is gone (MoneyLink::send).
    void send(std::string method, std::string_view path, std::string body, bool afterCommit,
              std::function<void(const HttpReply&)> completion);

    // InvitationProgress.cpp: the progress reports.
    bool sendNextProgress(std::function<void()> answered);
    void readProgressReply(const std::string& account, const Value& report, bool isAccepted);

    // InvitationBookSave.cpp: the record in the save, and those of the version before.
    /// The key of the record.
    static const char kRecordKey[];
    /// Reads the record once, as soon as the save's fields are loaded: as the book is made, or as they are loaded
    /// after it (MoneyStore::loaded). Until then the book holds nothing, and writes nothing over what the save keeps.
    /// Its readers only read what it holds.
    void readRecord();
    void takeOverEarlierRecords();
    /// Writes the record whole, at each change (BookRecord): nothing before the save is loaded, which it would write
    /// over.
    void store();
    void adoptUnowned(const std::string& account);

    MoneyPorts _tPorts;
    MoneySession& _rSession;
    BalanceBook& _rBalances;
    BookRecord _tRecord;
    std::vector<Record> _tRecords;
    std::vector<Progress> _tProgress;
    ReportLine _tProgressLine;
    /// The replies are heard only while the book lives.
    Owner _tReplies;
};

}  // namespace qm
