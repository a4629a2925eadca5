#include "player/money/InvitationBook.h"

#include <algorithm>
#include <utility>

#include "player/money/MoneyReply.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

/// {"account": the account signed in last,
///  "rewards": [{"account", "reward": "friend" or "extra", "id", "amount", "state": "open", "unpaid" or "credited"}],
///  "progress": [{"account", "report": {progress, max}}]}
constexpr char kSavedKey[] = "invitationBook";
/// The version before kept, without an account, {"friend": {id: amount}, "extra": {id: amount}} of the rewards sent
/// and not settled, and {progress, max} of the newest progress report not taken. Each is read once.
constexpr char kEarlierRewardsKey[] = "inviteRewardsUnsettled";
constexpr char kEarlierProgressKey[] = "shareTaskProgressUnsent";

const char* nameOf(InviteReward reward) { return reward == InviteReward::kFriend ? "friend" : "extra"; }

const char* nameOf(RewardState state) {
    switch (state) {
        case RewardState::kOpen: return "open";
        case RewardState::kUnpaid: return "unpaid";
        default: return "credited";
    }
}

/// A damaged entry waits for a list, like one whose reply was lost.
RewardState stateNamed(const std::string& name) {
    for (const RewardState state : {RewardState::kUnpaid, RewardState::kCredited}) {
        if (name == nameOf(state)) return state;
    }
    return RewardState::kOpen;
}

const char* fieldOf(InviteReward reward) {
    return reward == InviteReward::kFriend ? "inviter_coin" : "inviter_reward_extra";
}

bool isObject(const Value& value) { return value.isTable() && !value.asTable().isList(); }

}  // namespace

Listed listedAs(const Value& record, InviteReward reward) {
    const double mark = amountOf(record[fieldOf(reward)], -1);
    if (mark < 0) return Listed::kUntold;
    return mark == 0 ? Listed::kUnpaid : Listed::kPaid;
}

std::optional<std::vector<Value>> readInvitationList(const Value& reply) {
    const Value& code = reply["code"];
    const Value& data = reply["data"];
    const bool isList = data.isTable() && (data.asTable().isList() || data.asTable().empty());
    if (!isObject(reply) || !(code.isNil() || code == 200) || !(data.isNil() || isList)) return std::nullopt;
    std::vector<Value> records;
    for (const Value& item : data.asTable().items()) {
        if (isObject(item)) records.push_back(item);
    }
    return records;
}

void InvitationBook::signedIn(const std::string& userId) {
    load();
    _strAccount = userId;
    for (Record& record : _tRecords) {
        if (record.account.empty()) record.account = userId;
    }
    for (Progress& progress : _tProgress) {
        if (progress.account.empty()) progress.account = userId;
    }
    store();
}

const std::string& InvitationBook::account() const {
    load();
    return _strAccount;
}

RewardClaim InvitationBook::claimOf(InviteReward reward, const std::string& rowId) const {
    const Record* record = find(account(), reward, rowId);
    if (!record) return {};
    if (record->state == RewardState::kCredited) return {record->state};
    return {record->state, record->amount};
}

SentClaim InvitationBook::claim(InviteReward reward, const Table& amounts) {
    SentClaim sent{account(), reward, {}};
    const MoneyMoment now = _tClock.now();
    for (const auto& [key, money] : amounts) {
        const std::string rowId = key.text();
        Record* record = find(account(), reward, rowId);
        if (!record) {
            record = &_tRecords.emplace_back(Record{account(), reward, rowId, amountOf(money), RewardState::kNone});
        } else if (!claimOf(reward, rowId).mayClaim()) {
            continue;
        }
        record->before = record->state;
        record->state = RewardState::kOpen;
        record->reply = ReplyState::kDue;
        record->times = {now, std::nullopt};
        sent.amounts.set(rowId, record->amount);
    }
    store();
    return sent;
}

double InvitationBook::answered(const SentClaim& claim, const HttpReply& reply) {
    load();
    const MoneyMoment now = _tClock.now();
    double credited = 0;
    for (const auto& [rowId, money] : claim.amounts) {
        Record* record = find(claim.account, claim.reward, rowId.text());
        // A list may have credited it meanwhile.
        if (!record || record->state != RewardState::kOpen) continue;
        if (!reply.wasSent) {
            record->state = record->before;
            continue;
        }
        switch (moneyReplyOf(reply)) {
            case MoneyReply::kAccepted: credited += credit(*record); break;
            case MoneyReply::kUnknown: record->reply = ReplyState::kUnknown; break;
        }
        record->times.replied = now;
    }
    std::erase_if(_tRecords, [](const Record& record) { return record.state == RewardState::kNone; });
    store();
    return credited;
}

ListAsk InvitationBook::askList() { return {account(), _tClock.now()}; }

double InvitationBook::judge(const std::vector<Value>& records, const ListAsk& asked) {
    load();
    double credited = 0;
    for (Record& record : _tRecords) {
        if (record.account != asked.account) continue;
        // The first record of that id tells, as the share screen shows it.
        const auto listed =
            std::ranges::find_if(records, [&](const Value& row) { return row["id"].toText() == record.rowId; });
        if (listed == records.end()) continue;
        switch (listedAs(*listed, record.reward)) {
            case Listed::kPaid: credited += credit(record); break;
            case Listed::kUnpaid:
                if (record.state == RewardState::kOpen && listTellsFailed(record.reply, record.times, asked.moment)) {
                    record.state = RewardState::kUnpaid;
                }
                break;
            case Listed::kUntold: break;
        }
    }
    store();
    return credited;
}

void InvitationBook::keepProgress(const Table& report) {
    load();
    std::erase_if(_tProgress, [&](const Progress& progress) { return progress.account == _strAccount; });
    _tProgress.push_back({_strAccount, report});
    store();
}

Value InvitationBook::progressOwed() const {
    load();
    for (const Progress& progress : _tProgress) {
        if (progress.account == _strAccount) return progress.report;
    }
    return {};
}

void InvitationBook::progressTaken(const std::string& account, const Value& report) {
    load();
    std::erase_if(_tProgress,
                  [&](const Progress& progress) { return progress.account == account && progress.report == report; });
    store();
}

std::vector<double> InvitationBook::doubtEnds() const {
    load();
    return doubtEndsOf(_tRecords, [](const Record& record) { return record.state == RewardState::kOpen; });
}

double InvitationBook::credit(Record& record) {
    if (record.state == RewardState::kCredited) return 0;
    record.state = RewardState::kCredited;
    return record.amount;
}

InvitationBook::Record* InvitationBook::find(const std::string& account, InviteReward reward,
                                             const std::string& rowId) {
    return const_cast<Record*>(std::as_const(*this).find(account, reward, rowId));
}

const InvitationBook::Record* InvitationBook::find(const std::string& account, InviteReward reward,
                                                   const std::string& rowId) const {
    load();
    const auto found = std::ranges::find_if(_tRecords, [&](const Record& record) {
        return record.account == account && record.reward == reward && record.rowId == rowId;
    });
    return found == _tRecords.end() ? nullptr : &*found;
}

void InvitationBook::load() const {
    // Before the save is loaded there is nothing to read it by, and nothing may be written over it.
    if (_bLoaded || !SaveManager::getInstance().isLoaded()) return;
    _bLoaded = true;
    const Value saved = getSavedTable(kSavedKey);
    _tStored = saved.asTable();
    _strAccount = saved["account"].toText();
    for (const Value& item : saved["rewards"].asTable().items()) {
        const InviteReward reward = item["reward"] == "friend" ? InviteReward::kFriend : InviteReward::kExtra;
        _tRecords.push_back({item["account"].toText(), reward, item["id"].toText(), amountOf(item["amount"]),
                             stateNamed(item["state"].asText()), ReplyState::kUnknown});
    }
    for (const Value& item : saved["progress"].asTable().items()) {
        if (item["report"].isTable()) _tProgress.push_back({item["account"].toText(), item["report"]});
    }

    // What the version before sent counts as sent by the account that signs in next, before this run began.
    const Value earlier = getSavedTable(kEarlierRewardsKey);
    const Value earlierProgress = getSavedTable(kEarlierProgressKey);
    if (earlier.isNil() && earlierProgress.isNil()) return;
    for (const InviteReward reward : {InviteReward::kFriend, InviteReward::kExtra}) {
        for (const auto& [rowId, money] : earlier[nameOf(reward)].asTable()) {
            _tRecords.push_back({_strAccount, reward, rowId.text(), amountOf(money), RewardState::kOpen});
        }
    }
    if (earlierProgress.isTable()) _tProgress.push_back({_strAccount, earlierProgress});
    deleteStr(kEarlierRewardsKey);
    deleteStr(kEarlierProgressKey);
    store();
}

void InvitationBook::store() const {
    Table rewards = Table::list();
    for (const Record& record : _tRecords) {
        Table item{{"account", record.account},
                   {"reward", nameOf(record.reward)},
                   {"id", record.rowId},
                   {"state", nameOf(record.state)}};
        if (record.state != RewardState::kCredited) item.set("amount", record.amount);
        rewards.append(item);
    }
    Table progress = Table::list();
    for (const Progress& entry : _tProgress)
        progress.append(Table{{"account", entry.account}, {"report", entry.report}});
    Table all{{"account", _strAccount}, {"rewards", rewards}, {"progress", progress}};
    if (all == _tStored) return;
    saveTable(kSavedKey, all);
    _tStored = std::move(all);
}

}  // namespace qm
