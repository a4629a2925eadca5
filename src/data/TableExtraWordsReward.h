#pragma once

#include <array>
#include <optional>

namespace qm {

/// A rung of the extra-words jar.
struct ExtraWordsRewardRow {
    int ID = 0;
    int CollectWordMaxNum = 0;
    /// The table's own prize; RemoteConfig::getExtraWordsCoins has the one in force.
    int coin = 0;
};

namespace TableExtraWordsReward {

inline constexpr int kLastID = 2000;

/// Nothing outside 1 to kLastID.
constexpr std::optional<ExtraWordsRewardRow> find(int id) {
    // Each entry stands for the rungs up to its ID.
    constexpr std::array<ExtraWordsRewardRow, 6> kBands{
        {{2, 5, 50}, {4, 6, 60}, {6, 8, 80}, {8, 10, 100}, {13, 15, 150}, {kLastID, 20, 200}}};
    for (const auto& band : kBands) {
        if (id >= 1 && id <= band.ID) return ExtraWordsRewardRow{id, band.CollectWordMaxNum, band.coin};
    }
    return std::nullopt;
}

}  // namespace TableExtraWordsReward

}  // namespace qm
