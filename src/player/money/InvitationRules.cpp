/*
 * Turns the backend's invitation lists and the book's claims into decisions: which friends to pay
 * and how much, and whether a row's extra claim may be sent. The functions keep no state; what the
 * book holds comes in through `claimOf` or a `RewardClaim`. planInvitePayment reads the list with
 * readInvitationList, sorts its rows with listedAs, and only then gives out amounts.
 */
#include "player/money/InvitationRules.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/Json.h"
#include "base/Strings.h"
#include "player/net/BackendReply.h"
#include "player/save/SavedValues.h"

namespace qm {

Listed listedAs(const Value& record, InviteReward reward) {
    if (reward == InviteReward::kFriend) {
        // No reward is below nothing: such a figure tells no more than none does, and is never due.
        const Value number = numberOf(record["inviter_coin"]);
        // A missing number becomes -1, so it leaves with the negative figures.
        const double paid = number.isNil() ? -1 : number.asNumber();
        if (paid < 0) return Listed::kUntold;
        return paid == 0 ? Listed::kUnpaid : Listed::kPaid;
    }
    const Value mark = numberOf(record["inviter_reward_extra"]);
    if (mark == 1) return Listed::kPaid;
    return mark == 0 ? Listed::kUnpaid : Listed::kUntold;
}

FriendMission FriendMission::of(const Value& task) {
    FriendMission mission;
    mission.max = countOf(task["max"], mission.max);
    // Cutting 35 of 30 down to 30 lets the equality below tell completion, so the maximum has to
    // be read first.
    mission.progress = std::min(countOf(task["progress"]), mission.max);
    mission.isComplete = mission.max > 0 && mission.progress == mission.max;
    return mission;
}

std::optional<std::vector<Value>> readInvitationList(const Value& reply) {
    if (!takesBody(ReplyForm::kInvitationList, reply)) return std::nullopt;
    const Value& data = reply["data"];
    std::vector<Value> records;
    for (const Value& item : data.asTable().items()) {
        if (isJsonObject(item)) records.push_back(item);
    }
    return records;
}

InvitePayment planInvitePayment(const Value& invitations, const std::function<double(double)>& amountAfter,
                                const std::function<RewardClaim(const std::string&)>& claimOf) {
    const auto records = readInvitationList(invitations);
    if (!records) return {};
    std::vector<std::pair<std::string, std::optional<double>>> unpaid;
    std::int64_t paid = countOf(invitations["re_count"]);
    for (const Value& row : *records) {
        const std::string id = row["id"].toText();
        if (listedAs(row, InviteReward::kFriend) != Listed::kUnpaid || id.empty()) continue;
        const RewardClaim claim = claimOf(id);
        if (claim.mayClaim()) {
            unpaid.emplace_back(id, claim.amount);
        } else {
            // The whole list is read before an amount is given, so a blocked row at its end still
            // takes a place: with `re_count` 8 and one such row, one more friend is paid.
            ++paid;
        }
    }

    InvitePayment payment;
    for (const auto& [id, kept] : unpaid) {
        if (paid >= kMostPaidFriends) break;
        const double amount = kept ? *kept : amountAfter(payment.rewardMoney);
        // A row skipped here, such as a repeated id, takes no place and leaves the sum for
        // `amountAfter` as it was.
        if (amount <= 0 || payment.data.has(id)) continue;
        payment.rewardMoney += amount;
        payment.data.set(id, amount);
        ++paid;
    }
    return payment;
}

ExtraClaimShown extraClaimShown(Listed listed, bool missionComplete, const RewardClaim& claim, double drawn) {
    const bool collected = listed == Listed::kPaid || claim.state == RewardState::kCredited;
    return {collected, !collected && missionComplete && claim.mayClaim(), claim.amount.value_or(drawn)};
}

}  // namespace qm
