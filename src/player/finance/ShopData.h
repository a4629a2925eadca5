#pragma once

#include <array>
#include <string_view>

namespace qm {

struct CoinPack {
    std::string_view sku;
    int coin = 0;            ///< Not the number in the identifier.
    std::string_view price;  ///< Shown when the store names none.
};

struct ShopPackage {
    std::string_view sku;
    int coin = 0;
    int energy = 0;
    int randomT = 0;
    int pointT = 0;
    int bombT = 0;
    std::string_view price;  ///< Shown when the store names none.
    std::string_view title;
};

/// The coin packs, in the order of the shop's rows.
inline constexpr std::array<CoinPack, 6> ShopData = {{
    {"com.quill.word.puzzle.games.vorns.fun.250coins_0.99", 1000, "$0.99"},
    {"com.quill.word.puzzle.games.vorns.fun.750coins_2.99", 3500, "$2.99"},
    {"com.quill.word.puzzle.games.vorns.fun.1375coins_4.99", 6000, "$4.99"},
    {"com.quill.word.puzzle.games.vorns.fun.3000coins_9.99", 13000, "$9.99"},
    {"com.quill.word.puzzle.games.vorns.fun.6500coins_19.99", 28000, "$19.99"},
    {"com.quill.word.puzzle.games.vorns.fun.18750coins_49.99", 72000, "$49.99"},
}};

/// The bundles, in the order of the shop's rows.
inline constexpr std::array<ShopPackage, 4> ShopPackageData = {{
    {"com.quill.word.puzzle.games.vorns.fun.bigbundle_5.99", 6000, 5, 2, 2, 2, "$5.99", "BIG BUNDLE"},
    {"com.quill.word.puzzle.games.vorns.fun.superbundle_12.99", 13000, 15, 6, 6, 6, "$12.99", "SUPER BUNDLE"},
    {"com.quill.word.puzzle.games.vorns.fun.hugebundle_24.99", 28000, 35, 15, 15, 15, "$24.99", "HUGE BUNDLE"},
    {"com.quill.word.puzzle.games.vorns.fun.ultimatebundle_59.99", 72000, 90, 35, 35, 35, "$59.99", "ULTIMATE BUNDLE"},
}};

/// 0 when the product is no coin pack.
constexpr int getCoinBySku(std::string_view sku) {
    for (const CoinPack& pack : ShopData) {
        if (pack.sku == sku) return pack.coin;
    }
    return 0;
}

/// Null when the product is no bundle.
constexpr const ShopPackage* findPackageBySku(std::string_view sku) {
    for (const ShopPackage& package : ShopPackageData) {
        if (package.sku == sku) return &package;
    }
    return nullptr;
}

}  // namespace qm
