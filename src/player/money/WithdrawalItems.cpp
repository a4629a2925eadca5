#include "player/money/WithdrawalItems.h"

namespace qm {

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

std::optional<WithdrawalRequest> requestFor(CashOutItem item, const OrderState& orders, const CashOutMeans& means) {
    if (orders.isPending) return std::nullopt;
    if (item == CashOutItem::kSmall) {
        if (orders.isPaypal1() || means.money < kSmallDollars || !means.hasLevel) return std::nullopt;
        return WithdrawalRequest{kSmallNote, kSmallDollars};
    }
    if (item == CashOutItem::kBrilliance) {
        if (means.brilliance < orders.brillianceNum) return std::nullopt;
        return WithdrawalRequest{kBrillianceNote, 1.0 * orders.brillianceDollars(), orders.brillianceNum};
    }
    return means.money >= kLargeDollars ? std::optional(WithdrawalRequest{}) : std::nullopt;
}

bool offersSmallItem(const SmallItemOffer& offer) {
    return offer.isSwitchedOn && (!offer.isRelease || (offer.isNewUser && offer.country == "US"));
}

}  // namespace qm
