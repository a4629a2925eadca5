#pragma once

#include <string>

#include "driver/Pilot.h"

namespace qm {

/// What a player would miss, by name: the newest level, the balances, the tools. The game must be running.
Table belongings(const Pilot& pilot);

/// Says what has become less, or answers the empty text.
std::string findLoss(const Table& before, const Table& after);

}  // namespace qm
