#pragma once

#include <array>

// The drone: its timing and its prize weights.

namespace qm {

/// Times are in seconds.
namespace UAVConfig {
/// From the start of a game to its first drone.
inline constexpr int firstTime = 180;
/// Rejected words that call a drone.
inline constexpr int errorMax = 10;
/// For which drones stay away after one was missed or refused.
inline constexpr int lockTime = 300;
/// Boxes refused in a row that lock the drone.
inline constexpr int noOpenMax = 2;
/// After a drone, during which idling calls no other.
inline constexpr int freeInterVal = 300;
}  // namespace UAVConfig

enum class UAVRewardType { type_coin, type_money, type_bomb, type_props, type_tips };

/// In the order in which a roll walks them.
inline constexpr std::array kUAVWeightKeys{"bomb", "props", "coin_1", "money_1", "hint", "money_2", "coin_2"};
using UAVWeights = std::array<double, kUAVWeightKeys.size()>;

struct UAVRewardStep {
    const char* name;
    /// The step serves balances above the step before it, up to and including this. The last serves all others.
    double maxMoney;
    UAVWeights config_one;  ///< For a player with some money and hardly any coins.
    UAVWeights config_two;
};

// clang-format off
inline constexpr std::array<UAVRewardStep, 10> UAVRewardConfig{{
    {"step_one",   5,    {0,    0,    0.5,  0, 0,    0.5,  0},    {0,    0,    0.3,  0.7,  0,   0,    0}},
    {"step_two",   10,   {0.3,  0.3,  0.1,  0, 0.15, 0.15, 0},    {0.3,  0.1,  0.1,  0.25, 0,   0.25, 0}},
    {"step_three", 15,   {0.3,  0.3,  0.1,  0, 0.15, 0.15, 0},    {0.3,  0.2,  0.1,  0.2,  0,   0.2,  0}},
    {"step_four",  25,   {0.2,  0.25, 0.25, 0, 0.2,  0.1,  0},    {0.3,  0.3,  0.1,  0.15, 0,   0.15, 0}},
    {"step_five",  30,   {0.2,  0.25, 0.25, 0, 0.2,  0.1,  0},    {0.3,  0.3,  0.1,  0.15, 0,   0.15, 0}},
    {"step_six",   35,   {0.2,  0.2,  0.2,  0, 0.2,  0.1,  0.1},  {0.2,  0.25, 0.2,  0.1,  0.1, 0.1,  0.05}},
    {"step_seven", 40,   {0.2,  0.2,  0.2,  0, 0.2,  0.1,  0.1},  {0.2,  0.25, 0.2,  0.1,  0.1, 0.1,  0.05}},
    {"step_eight", 45,   {0.2,  0.2,  0.2,  0, 0.25, 0,    0.15}, {0.25, 0.25, 0.2,  0,    0.2, 0,    0.1}},
    {"step_nine",  48.5, {0.15, 0.2,  0.2,  0, 0.3,  0,    0.15}, {0.3,  0.39, 0.2,  0,    0.1, 0,    0.1}},
    {"step_ten",   0,    {0.15, 0.15, 0.15, 0, 0.35, 0,    0.2},  {0.2,  0.2,  0.25, 0,    0.2, 0,    0.15}},
}};
// clang-format on

}  // namespace qm
