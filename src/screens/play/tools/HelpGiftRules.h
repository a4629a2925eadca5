#pragma once

#include "base/Random.h"
#include "data/TableHelpGift.h"

namespace qm {

HelpGift drawHelpGift(int levelNumber, RandomSource& random);
/// 0 for a gift of letters.
int coinsOf(HelpGift gift);

}  // namespace qm
