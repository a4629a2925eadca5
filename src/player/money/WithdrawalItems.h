#pragma once

#include <optional>

#include "player/money/Orders.h"

// What an account's orders mean for the withdrawal items that it may ask for next.

namespace qm {

/// What the player's orders mean for the next one, judged once for each list and each change of a request
/// (WithdrawalBook::judgedOrders).
struct OrderState {
    /// The newest order is in process, or may be: no request may follow it.
    bool isPending = false;
    /// The status of the once-only $1 order, paid or in process; nothing while there is none.
    std::optional<int> paypal1State;
    int brillianceNum = 6000;

    /// `orders` are the account's orders, newest first: a list, after an order in process for each request that may
    /// be one that the list does not show yet.
    static OrderState of(const OrderRecords& orders);

    bool isPaypal1() const { return paypal1State.has_value(); }
    int brillianceDollars() const { return brillianceNum > 7000 ? 10 : 5; }
};

}  // namespace qm
