#pragma once

#include <array>

namespace qm {

enum class HelpGift { kWord, kThreeLetters, kOneLetter, k80Coins, k40Coins, k20Coins };

/// What the lucky box may hold in a band of levels.
struct HelpGiftRow {
    int ID;
    /// The band starts above this level number.
    int Level;
    /// HelpGift codes, each entry as likely as the next.
    std::array<int, 10> Reward;
};

inline constexpr std::array<HelpGiftRow, 4> TableHelpGift{{
    {1, 0, {0, 0, 0, 1, 1, 1, 2, 2, 2, 2}},
    {2, 20, {3, 3, 3, 2, 2, 2, 1, 1, 4, 4}},
    {3, 50, {3, 3, 3, 4, 4, 4, 2, 2, 5, 5}},
    {4, 200, {4, 4, 5, 5, 5, 5, 5, 5, 5, 5}},
}};

}  // namespace qm
