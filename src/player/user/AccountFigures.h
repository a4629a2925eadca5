#pragma once

#include <optional>
#include <string>

#include "base/Value.h"

// What the account client hands the login, what a login hands the money ledger, and what the ledger's merge hands
// back: each is spoken of by two of them, and neither of the two includes the other.

namespace qm {

/// What a login reply brought, as the account client reads it.
struct LoginReply {
    std::string cookie;  ///< The session that it opened, as it is saved; empty when it set none.
    std::string body;
    Table user;  ///< Empty when the reply holds no user.
};

/// The account's figures as its login reply gives them. A figure that is missing or null is 0; one that is there and
/// reads as no balance (no number, as "120,00" or "1e400" are not, or one below 0) is unknown: nothing.
struct LoginFigures {
    std::string userId;
    std::optional<double> coins = 0;
    std::optional<double> money = 0;
    /// The backend's time of the reply (`login_time`), in milliseconds; 0 when it told none that reads as a time.
    std::int64_t loginMillis = 0;
};

/// What the merge left on the device.
struct MergedBalances {
    double coins = 0;
    double money = 0;
};

}  // namespace qm
