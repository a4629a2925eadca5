#include "player/money/InvitationBook.h"

#include <algorithm>
#include <utility>

#include "base/Json.h"
#include "data/AccountPaths.h"
#include "data/Types.h"
#include "player/net/BackendReply.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

const char* pathOf(InviteReward reward) {
    return reward == InviteReward::kFriend ? accountPath::kFriendRewards : accountPath::kExtraRewards;
}

}  // namespace

InvitationBook::InvitationBook(const MoneyPorts& ports, MoneySession& session, BalanceBook& balances)
    : _tPorts(ports),
      _rSession(session),
      _rBalances(balances),
      _tRecord(ports.store, kRecordKey),
      _tProgressLine([this](std::function<void()> answered) { return sendNextProgress(std::move(answered)); }) {
    readRecord();
    _tPorts.store.loaded.connect(_tReplies, [this] { readRecord(); });
}

void InvitationBook::signIn(const std::string& userId) {
    adoptUnowned(userId);
    for (Progress& progress : _tProgress) {
        if (progress.account == userId) progress.failed = false;
    }
    store();
    // After its merge: what an earlier run credited and never booked, should it have ended inside a switch.
    _rSession.keepUntilHeld(Due::kInvitationCredits, _tReplies, [this] { bookCredits(); });
}

void InvitationBook::adoptUnowned(const std::string& account) {
    for (Record& record : _tRecords) {
        if (record.account.empty()) record.account = account;
    }
    for (Progress& progress : _tProgress) {
        if (progress.account.empty()) progress.account = account;
    }
}

RewardClaim InvitationBook::claimOf(InviteReward reward, const std::string& rowId) const {
    const auto account = _rSession.account();
    const Record* record = account ? find(*account, reward, rowId) : nullptr;
    if (!record) return {};
    if (record->state == RewardState::kCredited) return {record->state};
    return {record->state, record->amount};
}

InvitePayment InvitationBook::friendPayment(const Value& invitations,
                                            const std::function<double(double)>& amountAfter) const {
    return planInvitePayment(invitations, amountAfter,
                             [this](const std::string& id) { return claimOf(InviteReward::kFriend, id); });
}

ExtraClaimShown InvitationBook::extraClaimShown(const std::string& rowId, const std::optional<std::string>& listedFor,
                                                Listed listed, bool missionComplete, double drawn) const {
    ExtraClaimShown shown = qm::extraClaimShown(listed, missionComplete, claimOf(InviteReward::kExtra, rowId), drawn);
    shown.mayClaim = shown.mayClaim && listedFor && listedFor == _rSession.account();
    return shown;
}

void InvitationBook::sendClaim(InviteReward reward, const Table& amounts, ClaimDone done) {
    // Its record could not be committed before the save is loaded.
    const auto account = _rSession.account();
    if (!account || !_tRecord.isRead()) return;
    const SentClaim claim = recordClaim(*account, reward, amounts);
    if (claim.amounts.empty()) return;
    // A request that moves money leaves only once its record is on the disk.
    send("PUT", pathOf(reward), toJson(claim.amounts), /*afterCommit=*/true,
         [this, claim, done](const HttpReply& reply) {
             settleReply(claim, reply);
             if (done) done(!neverLeft(reply) && readReply(ReplyForm::kMoneyRequest, reply).isAccepted, reply);
         });
}

void InvitationBook::putRewardExtraV2(const Value& row, ClaimDone done) {
    sendClaim(InviteReward::kExtra, Table{{row["id"].toText(), amountOf(row["reward_money"])}}, std::move(done));
}

void InvitationBook::putRewardCompleteV2(const Table& rewards, ClaimDone done) {
    sendClaim(InviteReward::kFriend, rewards, std::move(done));
}

InvitationBook::SentClaim InvitationBook::recordClaim(const std::string& account, InviteReward reward,
                                                      const Table& amounts) {
    SentClaim sent{account, reward, {}};
    const MoneyMoment now = _tPorts.clock.now();
    for (const auto& [key, money] : amounts) {
        const std::string rowId = key.text();
        Record* record = find(account, reward, rowId);
        if (!record) {
            record = &_tRecords.emplace_back(Record{account, reward, rowId, amountOf(money), RewardState::kNone});
        } else if (record->state != RewardState::kNone && record->state != RewardState::kUnpaid) {
            continue;
        }
        record->before = record->state;
        record->state = RewardState::kOpen;
        record->reply = ReplyState::kDue;
        record->times = {now};
        sent.amounts.set(rowId, record->amount);
    }
    store();
    return sent;
}

void InvitationBook::settleReply(const SentClaim& claim, const HttpReply& reply) {
    const bool accepted = readReply(ReplyForm::kMoneyRequest, reply).isAccepted;
    for (const auto& [rowId, money] : claim.amounts) {
        Record* record = find(claim.account, claim.reward, rowId.text());
        // A list may have credited it meanwhile.
        if (!record || record->state != RewardState::kOpen) continue;
        if (neverLeft(reply)) {
            record->state = record->before;
        } else if (accepted) {
            markCredited(*record);
        } else {
            // Whatever else came, a 200 whose code is not 200 too: the backend may have paid it, or may still.
            record->reply = ReplyState::kUnknown;
        }
    }
    std::erase_if(_tRecords, [](const Record& record) { return record.state == RewardState::kNone; });
    store();
    bookCredits();
}

void InvitationBook::shareData(std::function<void(const Value& reply)> callback) {
    // Until the save is loaded the book knows no claim that the list could settle.
    if (!_tRecord.isRead()) return;
    if (_rSession.account()) return askList(std::move(callback));
    // Asked while no account holds the session, it is asked once one does, and told by listRead alone: whoever passed
    // the callback may be gone by then.
    _rSession.keepUntilHeld(Due::kInvitationListAsked, _tReplies, [this] { askList({}); });
}

void InvitationBook::askList(std::function<void(const Value& reply)> callback) {
    send("POST", accountPath::kInvitations, "", false,
         [this, callback, asked = ListAsk{*_rSession.account(), _tPorts.clock.now()}](const HttpReply& reply) {
             const BackendReply read = readReply(ReplyForm::kInvitationList, reply);
             if (!read.isAccepted) return;
             const Value& list = read.body;
             const auto records = readInvitationList(list);
             if (!records) return;
             // Before those who hear it, whose payment check must not pay again what the list has just settled.
             settleList(*records, asked);
             const auto tell = [this, list, callback, account = asked.account] {
                 // Another account's rows would be judged by this account's claims.
                 if (_rSession.account() != account) return;
                 listRead.emit(list);
                 if (callback) callback(list);
             };
             // Inside a switch, it is told once the session is held again, if by the account that asked.
             _rSession.whenHeld(Due::kInvitationList, _tReplies, tell);
         });
}

void InvitationBook::settleList(const std::vector<Value>& records, const ListAsk& asked) {
    for (Record& record : _tRecords) {
        if (record.account != asked.account) continue;
        // The first record of that id tells, as the share screen shows it.
        const auto listed =
            std::ranges::find_if(records, [&](const Value& row) { return row["id"].toText() == record.rowId; });
        if (listed == records.end()) continue;
        switch (listedAs(*listed, record.reward)) {
            case Listed::kPaid: markCredited(record); break;
            case Listed::kUnpaid:
                if (record.state == RewardState::kOpen && listTellsFailed(record.reply, record.times, asked.moment)) {
                    record.state = RewardState::kUnpaid;
                }
                break;
            case Listed::kUntold: break;
        }
    }
    store();
    bookCredits();
}

std::vector<double> InvitationBook::doubtEndTimes() const {
    return doubtEndsOf(_tRecords, [](const Record& record) { return record.state == RewardState::kOpen; });
}

void InvitationBook::checkAfterDoubt() {
    _rSession.whenHeld(Due::kInvitationDoubt, _tReplies, [this] {
        // The player asked for nothing, so without a network nothing goes, and no toast tells of it.
        if (_tPorts.link.isOnline()) shareData({});
    });
}

void InvitationBook::markCredited(Record& record) {
    if (record.state == RewardState::kCredited) return;
    record.state = RewardState::kCredited;
    record.isUnbooked = true;
}

void InvitationBook::bookCredits() {
    _rSession.whenHeld(Due::kInvitationCredits, _tReplies, [this] { bookHeldCredits(); });
}

void InvitationBook::bookHeldCredits() {
    const std::string balanceOf = _rSession.standsFor();
    Credits credits;
    for (Record& record : _tRecords) {
        if (!std::exchange(record.isUnbooked, false)) continue;
        if (record.account == balanceOf) {
            credits.add(record.reward, record.amount);
        } else {
            _rBalances.noteEarnedFor(record.account, record.amount);
        }
    }
    // In the frame that stores the records, so that a commit saves both or neither.
    store();
    credit(credits);
}

void InvitationBook::credit(const Credits& credits) {
    using enum kType::kFinance;
    // A credit of friends' rewards is told once, as their payment, whether an acceptance or a list credited it. The
    // extra reward is no earning of its own kind there, and tells none.
    if (credits.friends > 0) _tPorts.wallet.credit(kMoney, credits.friends, kGainMoneyType::share_friend);
    if (credits.extras > 0) _tPorts.wallet.credit(kMoney, credits.extras, {});
}

InvitationBook::Record* InvitationBook::find(const std::string& account, InviteReward reward,
                                             const std::string& rowId) {
    return const_cast<Record*>(std::as_const(*this).find(account, reward, rowId));
}

const InvitationBook::Record* InvitationBook::find(const std::string& account, InviteReward reward,
                                                   const std::string& rowId) const {
    const auto found = std::ranges::find_if(_tRecords, [&](const Record& record) {
        return record.account == account && record.reward == reward && record.rowId == rowId;
    });
    return found == _tRecords.end() ? nullptr : &*found;
}

void InvitationBook::send(std::string method, std::string_view path, std::string body, bool afterCommit,
                          std::function<void(const HttpReply&)> completion) {
    _tPorts.link.send(std::move(method), path, std::move(body), {.afterCommit = afterCommit}, _tReplies,
                      std::move(completion));
}

}  // namespace qm
