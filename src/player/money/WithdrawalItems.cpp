#include "player/money/WithdrawalItems.h"

namespace qm {
namespace {

constexpr int kLaterBrillianceNum = 10000;

}  // namespace

OrderState OrderState::of(const OrderRecords& orders) {
    OrderState state{!orders.empty() && !orders.front().isPaid()};
    // Oldest first, so that the $1 order's status is that of the first one.
    for (auto order = orders.rbegin(); order != orders.rend(); ++order) {
        // Any status but that of a payment counts as in process, even one that is no whole number.
        if (order->note == kSmallNote && !state.paypal1State)
            state.paypal1State = order->isPaid() ? kOrderPaid : kOrderInProcess;
        if (order->note == kBrillianceNote) state.brillianceNum = kLaterBrillianceNum;
    }
    return state;
}

}  // namespace qm
