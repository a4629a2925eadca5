#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Value.h"

// What inviting friends earns. The amounts shrink as the balance grows.

namespace qm {

/// The parts of a tier of the amounts: the money for a new friend, and that for the friend's extra missions.
inline constexpr int kNewFriendPart = 1;
inline constexpr int kExtraMissionPart = 2;

/// The money of that part of the tier for the balance now. `granted` is what the same pass has given already, which
/// counts as balance.
double getShareMoneyReward(int part, double granted = 0);

/// Takes the invitation list reply and opens "ShareRewardDialog" for the friends whose reward the invitation book
/// calls to claim (InvitationBook::friendPayment), if there are any.
void checkShowRewardDialog(const Value& invitations);

/// Opens the share sheet with the invitation. Does nothing on the desktop platform.
void sendShareAction();

// The rule of the amounts. Which friends are paid, and when a claim is sent and credited, are rules of the invitation
// book (player/money/InvitationRules.h).

struct InviteTerms {
    /// The host's JSON list of tiers such as "0.8~1.2,1.5"; anything else takes the built-in tiers.
    std::string taskConfig;
    /// The account's scale for thresholds and amounts alike.
    double ratio = 1;
    /// Seeds the draw from a range, so that draws within one second agree.
    std::int64_t now = 0;
};

/// 0 when the tier has no such part, or it is no amount.
double inviteMoney(const InviteTerms& terms, int part, double balance);

}  // namespace qm
