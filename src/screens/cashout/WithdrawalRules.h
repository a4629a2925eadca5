#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "player/money/Orders.h"
#include "player/money/WithdrawalBook.h"

namespace qm {

/// What the player's orders mean for the next one.
struct OrderState {
    /// The newest order is in process, or may be, as the withdrawal book judges it (WithdrawalBook::hasOrderInProcess).
    bool isPending = false;
    /// The status of the once-only $1 order, paid or in process; nothing while there is none.
    std::optional<int> paypal1State;
    int brillianceNum = 6000;

    /// `orders` are records of the backend's list, newest first.
    static OrderState of(const OrderRecords& orders, bool isPending);

    bool isPaypal1() const { return paypal1State.has_value(); }
    int brillianceDollars() const { return brillianceNum > 7000 ? 10 : 5; }
};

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
