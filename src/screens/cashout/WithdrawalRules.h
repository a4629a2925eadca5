#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "player/money/Orders.h"
#include "player/money/WithdrawalBook.h"

namespace qm {

inline constexpr int kLargeDollars = 50;

/// What is asked of the backend; as a table, the arguments of the request dialog.
struct WithdrawalRequest {
    std::string wd_note = kLargeNote;
    double amount = kLargeDollars;
    /// What a brilliance order costs.
    int brillianceNum = 0;

    static WithdrawalRequest fromArgs(const Args& args);
    Args toArgs() const;
    WithdrawalAsk ask() const { return {wd_note, amount, brillianceNum}; }
};

/// What the player's orders mean for the next one.
struct OrderState {
    /// The status of the newest order, and of the once-only $1 order; nothing while there is none.
    std::optional<int> withState;
    std::optional<int> paypal1State;
    int brillianceNum = 6000;

    /// `orders` are records of the backend's list, newest first.
    static OrderState of(const std::vector<Value>& orders);
    /// Counts an order as newer than all before it.
    void add(const std::string& note, int status);

    bool isPending() const { return withState && *withState != kOrderPaid; }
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
