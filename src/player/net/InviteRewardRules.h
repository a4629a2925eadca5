#pragma once

#include <string>

#include "base/Value.h"

// Whether the backend has paid an invitation reward, when its reply cannot tell.

namespace qm {

/// The two rewards that an invited friend brings, each paid once.
enum class InviteReward {
    kFriend,  ///< For joining: reported by putRewardCompleteV2, listed as "inviter_coin".
    kExtra,   ///< For the extra mission: claimed by putRewardExtraV2, listed as "inviter_reward_extra".
};

enum class RewardVerdict {
    kUnknown,  ///< Keep it, and ask the next list.
    kPaid,     ///< The backend paid it: credit what was sent, once.
    kUnpaid,   ///< The backend did not: it may be sent again.
};

/// What `list`, an invitation list reply, says of the reward for the invitation `id` whose reply accepted nothing. A
/// list asked for before that reply came may be older than the payment, so it tells nothing; nor does a list that is
/// not one, or a record that is missing, listed twice with different answers, or marked with anything but a number.
RewardVerdict judgeLostReward(const Value& list, bool askedAfterwards, InviteReward reward, const std::string& id);

}  // namespace qm
