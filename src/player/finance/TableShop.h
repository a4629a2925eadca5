/*
 * A compile-time price list of coin packs, whose rows carry their prices and bonus texts per
 * language.
 */
#pragma once

#include <array>
#include <string_view>

#include "data/Language.h"

namespace qm {

// Row 4 carries kMostPopular and row 6 kBestValue; the others have no mark.
enum class ShopMark { kNone = 0, kMostPopular = 1, kBestValue = 2 };

/// A coin pack of the older shop.
struct ShopRow {
    int ID = 0;
    std::string_view CoinRes;
    ShopMark MarkType = ShopMark::kNone;
    // The whole amount, bonus included: row 3 costs about five times as much as row 1, so 5 * 240
    // = 1200, and its 10% extra makes 1320.
    int Coins = 0;
    PerLanguage<double> Price{};
    PerLanguage<std::string_view> Desc{};  ///< Empty when the pack has no bonus.
    // False for the cheapest pack alone; the other five set it.
    bool RemoveAds = false;
};

// clang-format off
inline constexpr std::array<ShopRow, 6> TableShop = {{
    {1, "ShopDialogViewRes1/coin_001.png", ShopMark::kNone, 240, {0.99, 1.09, 1.09}, {}, false},
    {2, "ShopDialogViewRes1/coin_002.png", ShopMark::kNone, 720, {2.99, 3.49, 3.49}, {}, true},
    {3, "ShopDialogViewRes1/coin_003.png", ShopMark::kNone, 1320, {4.99, 5.49, 5.49},
     {"+10% Extra", "+10% Extra", "+10 % Extra"}, true},
    {4, "ShopDialogViewRes1/coin_004.png", ShopMark::kMostPopular, 2880, {9.99, 10.99, 10.99},
     {"+20% Extra", "+20% Extra", "+20 % Extra"}, true},
    {5, "ShopDialogViewRes1/coin_005.png", ShopMark::kNone, 6240, {19.99, 21.99, 21.99},
     {"+30% Extra", "+30% Extra", "+30 % Extra"}, true},
    {6, "ShopDialogViewRes1/coin_006.png", ShopMark::kBestValue, 18000, {49.99, 54.99, 54.99},
     {"+50% Extra", "+50% Extra", "+50 % Extra"}, true},
}};
// clang-format on

}  // namespace qm
