#pragma once

#include <array>

namespace qm {

enum class ThemeWay { kFree = 0, kBought = 1, kGiven = 2 };

struct ThemeWayInfo {
    ThemeWay way = ThemeWay::kFree;
    int curPrice = 0;  ///< In coins, for a theme that is bought.
    int oriPrice = 0;  ///< A former price, shown struck through; 0: none.
};

/// How a theme comes to the player.
struct ThemeTerms {
    int ID = 0;
    int UnlockLevel = 1;  ///< A level number, not an id.
    ThemeWayInfo GetWayInfo;
};

/// By ID, from 1.
inline constexpr std::array<ThemeTerms, 16> tThemeTerms = {{
    {1, 1, {}},
    {2, 1, {}},
    {3, 1, {}},
    {4, 1, {}},
    {5, 1, {ThemeWay::kBought, 1500}},
    {6, 1, {ThemeWay::kBought, 1000, 1500}},
    {7, 1, {ThemeWay::kGiven}},
    {8, 1, {}},
    {9, 1, {}},
    {10, 1, {ThemeWay::kBought, 1000}},
    {11, 1, {}},
    {12, 1, {}},
    {13, 1, {ThemeWay::kGiven}},
    {14, 1, {}},
    {15, 1, {}},
    {16, 1, {}},
}};

}  // namespace qm
