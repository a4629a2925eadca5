/*
 * Picks a gift by level band and an even draw, and turns coin gifts into amounts.
 */
#include "screens/play/tools/HelpGiftRules.h"

namespace qm {

HelpGift drawHelpGift(int levelNumber, RandomSource& random) {
    // The last row whose Level lies below levelNumber wins, so rows must ascend. With rows at 0
    // and 10, level 10 still draws from the first.
    const HelpGiftRow* band = &TableHelpGift.front();
    for (const HelpGiftRow& row : TableHelpGift) {
        if (levelNumber > row.Level) band = &row;
    }
    return static_cast<HelpGift>(band->Reward[random.between(0, static_cast<int>(band->Reward.size()) - 1)]);
}

int coinsOf(HelpGift gift) {
    switch (gift) {
        case HelpGift::k80Coins: return 80;
        case HelpGift::k40Coins: return 40;
        case HelpGift::k20Coins: return 20;
        default: return 0;
    }
}

}  // namespace qm
