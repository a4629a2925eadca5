#pragma once

#include <array>

namespace qm {

/// One day of the login bonus.
struct DailyBonusRow {
    int ID = 0;     ///< The day, from 1.
    int Coins = 0;  ///< The server may name another amount: see RemoteConfig.
    int Theme = 0;  ///< Given with the coins; 0: none.
};

/// By day. After the first week every week pays the same; the ninth and the twelfth end with a theme.
inline constexpr auto TableDailyBonus = [] {
    constexpr std::array kFirstWeek{50, 60, 80, 100, 120, 150, 180};
    constexpr std::array kLaterWeeks{80, 100, 120, 140, 160, 180, 200};
    std::array<DailyBonusRow, 301> rows;
    for (std::size_t day = 0; day < rows.size(); ++day) {
        rows[day] = {static_cast<int>(day) + 1, (day < 7 ? kFirstWeek : kLaterWeeks)[day % 7]};
    }
    rows[63 - 1].Theme = 7;
    rows[84 - 1].Theme = 13;
    return rows;
}();

/// The day that gives the theme; 0 when none does.
constexpr int findThemeGiftDay(int themeID) {
    for (const DailyBonusRow& row : TableDailyBonus) {
        if (row.Theme == themeID) return row.ID;
    }
    return 0;
}

}  // namespace qm
