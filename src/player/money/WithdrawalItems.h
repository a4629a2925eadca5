#pragma once

#include <optional>
#include <string>

#include "data/Types.h"
#include "player/money/Orders.h"

// Which withdrawal items may be asked for, for how much, and when: what an account's orders mean for its next one, and
// what each item asks of the backend. The withdrawal book judges its lists by them (WithdrawalBook::judgedOrders), and
// the cash-out screens ask them and show the answer. Whether a request then leaves is the book's
// (WithdrawalBook::request).

namespace qm {

/// The once-only small item's dollars, which the balance must hold for it.
inline constexpr int kSmallDollars = 1;
/// The large item's dollars, which the balance must hold for it.
inline constexpr int kLargeDollars = 50;
/// The brilliance that the first brilliance order costs, and the dollars that it pays.
inline constexpr int kFirstBrillianceNum = 6000;
inline constexpr int kFirstBrillianceDollars = 5;
/// The same for every brilliance order once the account has one.
inline constexpr int kLaterBrillianceNum = 10000;
inline constexpr int kLaterBrillianceDollars = 10;

/// What is asked of the backend: a kind of order, its dollars, and what a brilliance order costs (0 for one paid in
/// dollars). By default, the large order.
struct WithdrawalRequest {
    std::string wd_note = kLargeNote;
    double amount = kLargeDollars;
    int brillianceNum = 0;

    /// What it is paid from, and how much of that it costs.
    kType::kFinance currency() const {
        return wd_note == kBrillianceNote ? kType::kFinance::kBrilliance : kType::kFinance::kMoney;
    }
    double cost() const { return currency() == kType::kFinance::kBrilliance ? brillianceNum : amount; }
    bool operator==(const WithdrawalRequest&) const = default;
};

/// What the player's orders mean for the next one, judged once for each list and each change of a request
/// (WithdrawalBook::judgedOrders).
struct OrderState {
    /// The newest order is in process, or may be: no request may follow it.
    bool isPending = false;
    /// The status of the once-only small order, paid or in process; nothing while there is none.
    std::optional<int> paypal1State;
    /// What the next brilliance order costs.
    int brillianceNum = kFirstBrillianceNum;

    /// `orders` are the account's orders, newest first: a list, after an order in process for each request that may
    /// be one that the list does not show yet.
    static OrderState of(const OrderRecords& orders);

    bool isPaypal1() const { return paypal1State.has_value(); }
    /// What the next brilliance order pays.
    int brillianceDollars() const {
        return brillianceNum == kLaterBrillianceNum ? kLaterBrillianceDollars : kFirstBrillianceDollars;
    }
};

/// The items of the cash-out screen. The values are the tags of their buttons.
enum class CashOutItem { kNone = 0, kSmall = 11, kLarge = 12, kBrilliance = 14 };

/// What the player may pay an item from, as the screen shows it (WithdrawalBook::spendable).
struct CashOutMeans {
    double money = 0;
    double brilliance = 0;
    /// The player has reached the level that the small item needs.
    bool hasLevel = false;
};

/// Who the once-only small item is offered to, as the host and the player's record tell it.
struct SmallItemOffer {
    /// The host's switch of the small item is on.
    bool isSwitchedOn = false;
    /// The game speaks to the release backend, not to a test one.
    bool isRelease = false;
    bool isNewUser = false;
    std::string country;
};

/// Whether the cash-out screen offers the small item at all: while the host's switch is on, and on the release backend
/// only to a new player in the US, while a test backend offers it to everyone.
bool offersSmallItem(const SmallItemOffer& offer);

/// Whether the means hold what the item costs now: its dollars, or the brilliance that its next order costs.
bool coversItem(CashOutItem item, const OrderState& orders, const CashOutMeans& means);

/// What the item asks of the backend now; nothing when it cannot be asked for now: while an order is in process; the
/// small item once it has an order, or without its dollars or its level; the large one without its dollars; a
/// brilliance order without the brilliance that it costs.
std::optional<WithdrawalRequest> requestFor(CashOutItem item, const OrderState& orders, const CashOutMeans& means);

/// Whether `request` is what its item asks of the backend under `orders`, whatever the balance holds: none while an
/// order is in process, no second once-only order, and no amount or cost but the item's own. The level that the small
/// item needs is not weighed: it is the cash-out screen's to know, which offers the item only at that level.
bool isItemsRequest(const WithdrawalRequest& request, const OrderState& orders);

}  // namespace qm
