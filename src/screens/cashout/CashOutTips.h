#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "player/money/WithdrawalItems.h"

// What the cash-out screens say of each withdrawal item, by the rules of player/money/WithdrawalItems.h, and the
// arguments of the request dialog.

namespace qm {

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
