/*
 * Tracks sent rewards in two places: a saved table, which outlives the run, and in-memory sets
 * that tell what this run has in flight, lost or credited. remember files a reward in the save and
 * in flight; settle takes it out of flight and either credits it or stamps it as lost;
 * settleByList later decides the lost ones by a list. One counter stamps both list requests and
 * losses, so that their order can be compared. The methods return the money to credit and leave
 * adding it to the caller.
 */
#include "player/net/InviteRewardLedger.h"

#include <algorithm>

#include "player/save/SavedValues.h"

namespace qm {
namespace {

/// {"friend": {id: amount}, "extra": {id: amount}}.
constexpr char kSavedKey[] = "inviteRewardsUnsettled";

const char* nameOf(InviteReward reward) { return reward == InviteReward::kFriend ? "friend" : "extra"; }

Table savedOf(InviteReward reward) { return getSavedTable(kSavedKey)[nameOf(reward)].asTable(); }

// The save may give back a key that looks like a number as a number, so keys are compared as texts.

bool holds(const Table& amounts, const std::string& id) {
    return std::ranges::any_of(amounts, [&](const auto& entry) { return entry.first.text() == id; });
}

Table without(const Table& amounts, const std::string& id) {
    Table rest;
    for (const auto& [key, money] : amounts) {
        if (key.text() != id) rest.set(key, money);
    }
    return rest;
}

// Writes back the whole saved table with one reward's part replaced, so the other reward's entries
// survive.
void store(InviteReward reward, const Table& amounts) {
    Table all = getSavedTable(kSavedKey).asTable();
    saveTable(kSavedKey, all.set(nameOf(reward), amounts));
}

}  // namespace

void InviteRewardLedger::remember(InviteReward reward, const Table& amounts) {
    Table open = savedOf(reward);
    for (const auto& [id, money] : amounts) {
        // An older entry for the id goes first: it may sit under a number key, and would then stay
        // beside the text key as a second amount.
        open = without(open, id.text()).set(id.text(), amountOf(money));
        _tInFlight.insert({reward, id.text()});
        _tLostAt.erase({reward, id.text()});
    }
    store(reward, open);
}

double InviteRewardLedger::settle(InviteReward reward, const Table& amounts, MoneyReply reply) {
    double credit = 0;
    for (const auto& [id, money] : amounts) {
        const Entry entry{reward, id.text()};
        // Only what this run sent and has not settled yet is credited, whatever a caller repeats.
        if (_tInFlight.erase(entry) == 0) continue;
        if (reply != MoneyReply::kAccepted) {
            // The saved entry stays, for a list asked for after this stamp to decide.
            _tLostAt[entry] = ++_nStamp;
            continue;
        }
        credit += amountOf(money);
        _tCredited.insert(entry);
        forget(reward, id.text());
    }
    return credit;
}

double InviteRewardLedger::settleByList(const Value& list, std::uint64_t listStamp) {
    double credit = 0;
    for (const InviteReward reward : {InviteReward::kFriend, InviteReward::kExtra}) {
        for (const auto& [id, money] : savedOf(reward)) {
            const Entry entry{reward, id.text()};
            if (_tInFlight.contains(entry)) continue;
            const auto lost = _tLostAt.find(entry);
            // With a list stamped 1 and a loss stamped 2, 2 < 1 fails and the list decides
            // nothing; the next list, stamped 3, does. An entry without a stamp comes from an
            // earlier run, so a list of this run may decide it.
            const bool askedAfterwards = lost == _tLostAt.end() || lost->second < listStamp;
            const RewardVerdict verdict = judgeLostReward(list, askedAfterwards, reward, id.text());
            if (verdict == RewardVerdict::kUnknown) continue;
            if (verdict == RewardVerdict::kPaid) {
                credit += amountOf(money);
                _tCredited.insert(entry);
            }
            forget(reward, id.text());
        }
    }
    return credit;
}

bool InviteRewardLedger::isOpen(InviteReward reward, const std::string& id) const {
    return _tInFlight.contains({reward, id}) || holds(savedOf(reward), id);
}

bool InviteRewardLedger::wasCredited(InviteReward reward, const std::string& id) const {
    return _tCredited.contains({reward, id});
}

void InviteRewardLedger::forget(InviteReward reward, const std::string& id) {
    store(reward, without(savedOf(reward), id));
    _tLostAt.erase({reward, id});
}

}  // namespace qm
