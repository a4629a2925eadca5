#pragma once

#include "sandbox/Call.h"

namespace qm::sandbox {

// The invited friend's side. An invitation code is the inviter's user id, and a player is invited only once.
Response acceptInvitation(Call& call);
Response putMissionProgress(Call& call);

// The inviter's side. Each reward is granted once; a report with one row that is not due is refused whole.
Response getInvitations(Call& call);
Response claimRewards(Call& call);
Response claimExtraRewards(Call& call);

}  // namespace qm::sandbox
