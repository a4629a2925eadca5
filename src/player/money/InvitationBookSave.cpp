// InvitationBook: its record in the save, and those of the version before.

#include "base/Log.h"
#include "player/money/BookRecord.h"
#include "player/money/InvitationBook.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

/// The version before kept, without an account, {"friend": {id: amount}, "extra": {id: amount}} of the rewards sent
/// and not settled, and {progress, max} of the newest progress report not taken. Each is read once.
constexpr char kEarlierRewardsKey[] = "inviteRewardsUnsettled";
constexpr char kEarlierProgressKey[] = "shareTaskProgressUnsent";

constexpr SavedNames<InviteReward, 2> kRewardNames{
    {{InviteReward::kFriend, "friend"}, {InviteReward::kExtra, "extra"}}};

constexpr SavedNames<RewardState, 4> kStateNames{{{RewardState::kNone, "none"},
                                                  {RewardState::kOpen, "open"},
                                                  {RewardState::kUnpaid, "unpaid"},
                                                  {RewardState::kCredited, "credited"}}};

}  // namespace

/// {"rewards": [{"account", "reward": "friend" or "extra", "id", "amount", "state", "unbooked": whether a credited
///  one's dollars are still to be booked}],
///  "progress": [{"account", "report": {progress, max}}]}
const char InvitationBook::kRecordKey[] = "invitationBook";

void InvitationBook::readRecord() {
    if (!_tRecord.readsNow()) return;
    const Value saved = _tRecord.read();
    for (const Value& item : saved["rewards"].asTable().items()) {
        const auto reward = item["reward"].isText() ? valueNamed(kRewardNames, item["reward"].asText()) : std::nullopt;
        if (!reward || item["id"].toText().empty()) {
            logWarning("a saved invitation reward is unreadable and is dropped");
            continue;
        }
        // A damaged state waits for a list, like a claim whose reply was lost.
        const RewardState state = valueNamed(kStateNames, item["state"].asText()).value_or(RewardState::kOpen);
        Record& record = _tRecords.emplace_back(
            Record{item["account"].toText(), *reward, item["id"].toText(), amountOf(item["amount"]), state});
        record.isUnbooked = state == RewardState::kCredited && item["unbooked"].asBool();
    }
    for (const Value& item : saved["progress"].asTable().items()) {
        if (item["report"].isTable()) _tProgress.push_back({item["account"].toText(), item["report"]});
    }
    takeOverEarlierRecords();
    // A merge of this run came before the save was loaded.
    if (const std::string account = _rSession.standsFor(); !account.empty()) adoptUnowned(account);
    store();
}

void InvitationBook::takeOverEarlierRecords() {
    // What the version before sent counts as sent by the account that signs in next, before this run began.
    const Value earlier = _tRecord.takeOver(kEarlierRewardsKey);
    const Value earlierProgress = _tRecord.takeOver(kEarlierProgressKey);
    for (const InviteReward reward : {InviteReward::kFriend, InviteReward::kExtra}) {
        for (const auto& [rowId, money] : earlier[savedName(kRewardNames, reward)].asTable()) {
            _tRecords.push_back({"", reward, rowId.text(), amountOf(money), RewardState::kOpen});
        }
    }
    if (earlierProgress.isTable()) _tProgress.push_back({"", earlierProgress});
}

void InvitationBook::store() {
    Table rewards = Table::list();
    for (const Record& record : _tRecords) {
        Table item{{"account", record.account},
                   {"reward", savedName(kRewardNames, record.reward)},
                   {"id", record.rowId},
                   {"state", savedName(kStateNames, record.state)}};
        if (record.state != RewardState::kCredited || record.isUnbooked) item.set("amount", record.amount);
        if (record.isUnbooked) item.set("unbooked", true);
        rewards.append(item);
    }
    Table progress = Table::list();
    for (const Progress& entry : _tProgress) {
        progress.append(Table{{"account", entry.account}, {"report", entry.report}});
    }
    _tRecord.write(Table{{"rewards", rewards}, {"progress", progress}});
}

}  // namespace qm
