#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "player/money/Orders.h"
#include "player/money/WithdrawalBook.h"
#include "player/money/WithdrawalItems.h"

namespace qm {

/// The values are the tags of the items' buttons.
enum class CashOutItem { kNone = 0, kSmall = 11, kLarge = 12, kBrilliance = 14 };

struct CashOutMeans {
    double money = 0;
    double brilliance = 0;
    /// The player has reached the level that the $1 item needs.
    bool hasLevel = false;
};

/// Nothing when the item cannot be cashed out now.
std::optional<WithdrawalRequest> requestFor(CashOutItem item, const OrderState& orders, const CashOutMeans& means);

/// The request dialog's arguments (GameWithdrawal): wd_note, amount, and brillianceNum for a brilliance order.
Args requestArgs(const WithdrawalRequest& request);
/// The request that the arguments ask for; what they lack is that of the large order.
WithdrawalRequest requestOfArgs(const Args& args);

/// What the foot of the cash-out screen shows. A null text keeps what was there.
struct CashOutTip {
    bool showsReason = false;
    bool showsProgress = false;
    bool showsAction = false;
    const char* label = nullptr;
    const char* reason = nullptr;
    std::vector<const char*> events;
};

CashOutTip tipFor(CashOutItem item, const OrderState& orders, const CashOutMeans& means);

}  // namespace qm
