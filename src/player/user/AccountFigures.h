#pragma once

#include <string>

// What a login hands the money ledger, and what the ledger's merge hands back: the login and the ledger both speak of
// them, and neither includes the other.

namespace qm {

/// The account's figures as its login reply gives them.
struct LoginFigures {
    std::string userId;
    double coins = 0;
    double money = 0;
};

/// What the merge left on the device.
struct MergedBalances {
    double coins = 0;
    double money = 0;
};

}  // namespace qm
