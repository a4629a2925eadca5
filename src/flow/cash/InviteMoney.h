#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "player/money/InvitationBook.h"

// What inviting friends earns. The amounts shrink as the balance grows.

namespace qm {

/// `part` 1 is the money for a new friend, 2 that for the friend's extra missions. `granted` is what the same pass has
/// given already, which counts as balance.
double getShareMoneyReward(int part, double granted = 0);

/// Takes the invitation list reply and opens "ShareRewardDialog" for the friends who are still unpaid, if there are
/// any.
void checkShowRewardDialog(const Value& invitations);

/// Opens the share sheet with the invitation. Does nothing on the desktop platform.
void sendShareAction();

// The rules behind them.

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

struct InvitePayment {
    double rewardMoney = 0;
    Table data;  ///< The amounts by the rows' ids as texts.
};

/// Pays the rows listed unpaid in order until ten friends are paid in all. A row that the book does not let be claimed
/// (being reported, or credited already) counts as paid; one that it keeps an amount for is paid that amount.
InvitePayment planInvitePayment(const Value& invitations, const std::function<double(double granted)>& amountAfter,
                                const std::function<RewardClaim(const std::string& id)>& claimOf);

}  // namespace qm
