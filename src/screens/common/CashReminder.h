#pragma once

namespace qm {

/// Keeps the host's small-cash reminder on for as long as the level to be played is an early one.
void updateCashReminder(int levelNumber);

}  // namespace qm
