#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"

// When an invitation reward is claimed, and when it is credited: how a list shows each reward, where the book stands
// with it, which friends a list calls to pay, and when a row's extra claim may be sent. The invitation book applies
// them (InvitationBook.h); the payment check and the share screen ask it, and show its answer.

namespace qm {

/// The two rewards that an invited friend brings the inviter, each paid once.
enum class InviteReward {
    kFriend,  ///< For joining: reported by the invitation report, listed as "inviter_coin".
    kExtra,   ///< For the friend's extra mission: the extra claim, listed as "inviter_reward_extra".
};

/// How a readable invitation list shows one reward of one record. The share screen, the payment check and the book
/// all read it so. The friend's reward is an amount: exactly 0 (or its text) is unpaid, any other amount paid, and a
/// figure below 0 is none. The extra reward is a mark: 1 is collected, 0 is not.
/// Anything else tells nothing.
enum class Listed { kUnpaid, kPaid, kUntold };

Listed listedAs(const Value& record, InviteReward reward);

/// The records of an invitation list reply that is readable: a JSON object whose `code`, if any, is 200, and whose
/// `data`, if any, is a list. Only the items that are objects count as records. Nothing for any other reply.
std::optional<std::vector<Value>> readInvitationList(const Value& reply);

/// Where the book stands with one reward of one invitation, for the account of the session.
enum class RewardState {
    kNone,      ///< Never claimed, or its claim never left.
    kOpen,      ///< Claimed, and neither an acceptance nor a list has told: it is not claimed again meanwhile.
    kUnpaid,    ///< A list told that the backend did not pay it: it may be claimed again, for the same amount.
    kCredited,  ///< Credited once: never claimed or credited again, whatever a late list shows.
};

struct RewardClaim {
    RewardState state = RewardState::kNone;
    /// Drawn for its first claim and kept until it is credited; nothing for a reward never claimed, or credited.
    std::optional<double> amount;

    bool mayClaim() const { return state == RewardState::kNone || state == RewardState::kUnpaid; }
};

/// At most so many friends are paid in all: those that the list counts as paid (`re_count`), those that the book is
/// reporting or has credited, and those of this payment.
inline constexpr int kMostPaidFriends = 10;

struct InvitePayment {
    double rewardMoney = 0;
    Table data;  ///< The amounts by the rows' ids as texts.
};

/// The friends whose reward a readable list calls to claim: the rows listed unpaid, in order, until kMostPaidFriends
/// are paid in all. A row that the book does not let be claimed (being reported, or credited already) counts as paid;
/// one that it keeps an amount for is paid that amount, and any other what `amountAfter` gives after what the same pass
/// has given. Nothing for a list that is not readable.
InvitePayment planInvitePayment(const Value& invitations, const std::function<double(double granted)>& amountAfter,
                                const std::function<RewardClaim(const std::string& id)>& claimOf);

/// An invited friend's extra mission, whose completion lets the extra reward be claimed.
struct FriendMission {
    int progress = 0;
    int max = 30;
    /// The progress has reached a maximum above 0.
    bool isComplete = false;

    /// From the record's "invitee_task_extra", which may be missing: a progress beyond the maximum counts as the
    /// maximum.
    static FriendMission of(const Value& task);
};

/// What a row shows of its friend's extra reward.
struct ExtraClaimShown {
    bool collected = false;  ///< Shown as collected, without a claim button.
    bool mayClaim = false;   ///< The claim button is enabled: a tap sends the claim.
    double amount = 0;       ///< What the claim asks for.
};

/// Collected once the list marks it 1, or once the book has credited it (a list that was slow to arrive may still show
/// it unclaimed). Otherwise, whatever the mark (0, some other number, none), it may be claimed once the mission is
/// complete and while the book lets it be: the book credits a claim only at its acceptance or when a list shows it
/// paid, so a claim of a reward that is paid already cannot pay it twice. A claim whose outcome is unknown waits for a
/// list that can tell. It asks for the amount that the book keeps from its first claim, or else for `drawn`.
ExtraClaimShown extraClaimShown(Listed listed, bool missionComplete, const RewardClaim& claim, double drawn);

}  // namespace qm
