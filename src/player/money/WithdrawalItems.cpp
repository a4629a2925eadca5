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

namespace {

CashOutItem itemOf(const WithdrawalRequest& request) {
    if (request.wd_note == kSmallNote) return CashOutItem::kSmall;
    if (request.wd_note == kBrillianceNote) return CashOutItem::kBrilliance;
    return request.wd_note == kLargeNote ? CashOutItem::kLarge : CashOutItem::kNone;
}

/// What the item asks of the backend under `orders`, whatever the means hold.
std::optional<WithdrawalRequest> itemRequest(CashOutItem item, const OrderState& orders, bool hasLevel) {
    if (orders.isPending) return std::nullopt;
    switch (item) {
        case CashOutItem::kSmall:
            if (orders.isPaypal1() || !hasLevel) return std::nullopt;
            return WithdrawalRequest{kSmallNote, kSmallDollars};
        case CashOutItem::kBrilliance:
            return WithdrawalRequest{kBrillianceNote, 1.0 * orders.brillianceDollars(), orders.brillianceNum};
        case CashOutItem::kLarge: return WithdrawalRequest{kLargeNote, kLargeDollars};
        case CashOutItem::kNone: break;
    }
    return std::nullopt;
}

}  // namespace

bool coversItem(CashOutItem item, const OrderState& orders, const CashOutMeans& means) {
    if (item == CashOutItem::kBrilliance) return means.brilliance >= orders.brillianceNum;
    return means.money >= (item == CashOutItem::kSmall ? kSmallDollars : kLargeDollars);
}

std::optional<WithdrawalRequest> requestFor(CashOutItem item, const OrderState& orders, const CashOutMeans& means) {
    if (!coversItem(item, orders, means)) return std::nullopt;
    return itemRequest(item, orders, means.hasLevel);
}

bool isItemsRequest(const WithdrawalRequest& request, const OrderState& orders) {
    return itemRequest(itemOf(request), orders, true) == request;
}

bool offersSmallItem(const SmallItemOffer& offer) {
    return offer.isSwitchedOn && (!offer.isRelease || (offer.isNewUser && offer.country == "US"));
}

}  // namespace qm
