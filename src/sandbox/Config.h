#pragma once

#include <map>
#include <string>

#include "base/Value.h"

namespace qm::sandbox {

/// What the operator of a real server would tune, by section and key.
using Config = std::map<std::string, Table>;

inline Config defaultConfig() {
    return {
        // Fields of AdResponse and CoinResponse. What is left out keeps the game's own, already balanced, value.
        {"ad", {{"shuffle", 10}, {"rewardVideoOverLevel", 1}}},
        {"coin", {{"initGold", 500}, {"videoGold", "{40,60}"}}},
        // The cash-features flag, by kind of install.
        {"organic", {{"reward_shield", 0}}},
        {"non-organic", {{"reward_shield", 1}}},
        // The newest client version ("0" announces none) and the body of the remove-ads switch.
        {"game", {{"version", "0"}, {"removeAds", 1}}},
        // The scale of invitation money, the answer of the block test, and how long a balance report takes to be
        // applied, in seconds.
        {"account", {{"ratio", 1}, {"blocked", 0}, {"reportApplyDelay", 0}}},
        // How far the withdrawals' clock is from the device's, and how long an order takes to be stored, in seconds.
        {"withdrawal", {{"clockOffset", 0}, {"storingDelay", 0}}},
    };
}

}  // namespace qm::sandbox
