#include "player/net/InviteRewardRules.h"

#include <optional>

namespace qm {
namespace {

constexpr int kBadGateway = 502;
constexpr int kGatewayTimeout = 504;

RewardVerdict verdictOf(const Value& mark) {
    if (!mark.isNumber()) return RewardVerdict::kUnknown;
    return mark.asNumber() == 0 ? RewardVerdict::kUnpaid : RewardVerdict::kPaid;
}

}  // namespace

RewardReply rewardReplyOf(const HttpReply& reply) {
    if (reply.ok()) {
        const Value body = reply.json();
        return body.isTable() && !body.asTable().isList() ? RewardReply::kAccepted : RewardReply::kLost;
    }
    const bool isWhole = reply.status != 0 && reply.status != kBadGateway && reply.status != kGatewayTimeout;
    return isWhole ? RewardReply::kRefused : RewardReply::kLost;
}

RewardVerdict judgeLostReward(const Value& list, bool askedAfterwards, InviteReward reward, const std::string& id) {
    if (!askedAfterwards) return RewardVerdict::kUnknown;
    const char* field = reward == InviteReward::kFriend ? "inviter_coin" : "inviter_reward_extra";
    std::optional<RewardVerdict> verdict;
    for (const Value& record : list["data"].asTable().items()) {
        if (record["id"].toText() != id) continue;
        const RewardVerdict said = verdictOf(record[field]);
        if (verdict && *verdict != said) return RewardVerdict::kUnknown;
        verdict = said;
    }
    return verdict.value_or(RewardVerdict::kUnknown);
}

}  // namespace qm
