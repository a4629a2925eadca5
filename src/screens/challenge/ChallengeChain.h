#pragma once

#include <optional>

#include "flow/GamingManager.h"

// The saved state of the day's chain, as the challenge's screens read and move it. Dates are yyyymmdd.

namespace qm {

int chainLength();
int levelsPassedOn(int date);
/// From 0 to kChallengeLives, whatever the save holds.
int challengeLives();

/// Whether today has no chain yet.
bool isNewChallengeDay();
/// Whether the clock lies before the day of the saved chain.
bool isClockBeforeChain();

/// Starts today's chain, or resumes it, and answers the level to enter. Without any level it changes nothing.
std::optional<LevelIDs> beginTodaysChain();

}  // namespace qm
