/*
 * Reads a lost reward's outcome from an invitation list: verdictOf turns one record's mark into a
 * verdict, and judgeLostReward accepts it only when the records with that id agree.
 */
#include "player/net/InviteRewardRules.h"

#include <optional>

namespace qm {
namespace {

RewardVerdict verdictOf(const Value& mark) {
    if (!mark.isNumber()) return RewardVerdict::kUnknown;
    return mark.asNumber() == 0 ? RewardVerdict::kUnpaid : RewardVerdict::kPaid;
}

}  // namespace

RewardVerdict judgeLostReward(const Value& list, bool askedAfterwards, InviteReward reward, const std::string& id) {
    const Value& records = list["data"];
    if (!askedAfterwards || !records.isTable() || !records.asTable().isList()) return RewardVerdict::kUnknown;
    const char* field = reward == InviteReward::kFriend ? "inviter_coin" : "inviter_reward_extra";
    std::optional<RewardVerdict> verdict;
    for (const Value& record : records.asTable().items()) {
        if (record["id"].toText() != id) continue;
        const RewardVerdict said = verdictOf(record[field]);
        // Verdicts are compared, not amounts: marks 5 and 3 agree on kPaid, while 0 and 5 conflict
        // and give kUnknown.
        if (verdict && *verdict != said) return RewardVerdict::kUnknown;
        verdict = said;
    }
    return verdict.value_or(RewardVerdict::kUnknown);
}

}  // namespace qm
