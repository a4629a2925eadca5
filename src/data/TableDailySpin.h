#pragma once

#include <array>

namespace qm {

/// A sector of the prize wheel. Both ranges include their ends.
struct DailySpinRow {
    int ID;
    /// The wheel's rotations, from -360 to -1, that bring it under the pointer.
    std::array<int, 2> AnglesRegion;
    int coin;
    /// Its slice of the draw from 1 to 100.
    std::array<int, 2> RateRegion;
};

inline constexpr std::array<DailySpinRow, 6> TableDailySpin{{
    {1, {-60, -1}, 10, {81, 100}},
    {2, {-120, -61}, 500, {1, 4}},
    {3, {-180, -121}, 20, {5, 24}},
    {4, {-240, -181}, 100, {25, 44}},
    {5, {-300, -241}, 50, {45, 70}},
    {6, {-360, -301}, 200, {71, 80}},
}};

}  // namespace qm
