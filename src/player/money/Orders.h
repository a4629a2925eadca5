#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "engine/io/HttpMessage.h"

// The account backend's withdrawal orders, as its order list gives them.

namespace qm {

inline constexpr char kSmallNote[] = "wd_note_small";
inline constexpr char kLargeNote[] = "wd_note_large";
inline constexpr char kBrillianceNote[] = "wd_note_brilliance";

inline constexpr int kOrderInProcess = 0;
inline constexpr int kOrderPaid = 1;

/// What an order's status tells. Any status but 0 and 1 counts as in process for good: its dollars are not given back,
/// and the order dialog shows it as on record. Whether the account's newest order holds a next request back is
/// OrderState::of (WithdrawalItems.h), over its list after the requests that may be orders not listed yet
/// (WithdrawalBook::judgedOrders).
enum class OrderStatus { kInProcess = kOrderInProcess, kPaid = kOrderPaid, kOnRecord };

/// An order as the backend keeps it: its kind, its dollars, and when it was asked for by the backend's clock, which
/// stays the same once the order is paid. Its mark tells it from the account's other orders.
struct OrderMark {
    std::string note;
    double amount = 0;
    std::int64_t applied = 0;

    bool isOfKind(const std::string& otherNote, double otherAmount) const {
        return note == otherNote && amount == otherAmount;
    }
    bool operator==(const OrderMark&) const = default;
};

/// One of the backend's withdrawal orders, read once from its record (`orderOf`); every rule reads these fields.
struct Order {
    std::string note;  ///< `wd_note`: the item.
    double amount = 0;
    OrderStatus status = OrderStatus::kInProcess;
    /// By the backend's clock, in seconds: when it was asked for (`apply_ts`), and when it was paid (`finished_ts`,
    /// which a backend may also write for one in process; nothing when it wrote none that reads as a time).
    std::int64_t applied = 0;
    std::optional<std::int64_t> finished;

    bool isPaid() const { return status == OrderStatus::kPaid; }
    /// Its identity among the account's orders: the backend's record has no id of its own.
    OrderMark mark() const { return {note, amount, applied}; }
    /// As a dialog is handed it; `shownOrder` reads it back as it was.
    Table record() const;
};

/// The one reading of an order's record: `wd_note` a text; `amount`, `apply_ts` and `status` numbers, or texts that
/// spell them (numberOf); the times in seconds, whichever unit the backend wrote them in (epochSecondsOf). Nothing when
/// the record is not whole.
std::optional<Order> orderOf(const Value& record);
/// An order that a dialog was handed: a record, or as much of one as its caller gave, what it lacks being 0 or "".
Order shownOrder(const Args& args);

/// The backend's orders, newest first.
using OrderRecords = std::vector<Order>;
/// Nothing when the reply tells nothing of the orders, not even that there are none.
using OrderList = std::optional<OrderRecords>;

/// The one reading of a reply to the order list, for display and judgement alike: HTTP 200 with a JSON object whose
/// `code` is 200, and whose `data` is none (missing, null, [] or {}: no orders) or a list of whole order records
/// (orderOf). A `data` of another kind, or a record that is not whole, tells nothing.
OrderList readOrderList(const HttpReply& reply);

/// A request of this device that a new listed order may be, in the order in which they are tried.
struct OrderCandidate {
    enum class Kind {
        kAccepted,  ///< An order for certain, not listed yet.
        kOpen,      ///< Its outcome is unknown.
        kLate,      ///< Judged failed, but a late order of it is still taken.
    };

    std::int64_t id = 0;
    std::string note;
    double amount = 0;
    Kind kind = Kind::kOpen;
    /// The account's orders were known when it was sent. Without them, its order can only be the newest, in process.
    bool hasBaseline = true;
};

/// What a readable list tells, measured against what was known before it.
struct ListReading {
    /// The requests that the list shows as orders, each once.
    std::vector<std::int64_t> ordered;
    /// The known orders after this list: those before, and every one that it shows besides.
    std::vector<OrderMark> known;
};

/// Each listed order that no known order explains is taken, oldest first, by the first request of its kind and amount
/// among the accepted, then the open, then the late ones, each in the order given; an order that none explains was
/// made elsewhere. One known order explains one listed order of the same time, so two in one second stay two. Only the
/// backend's records are compared, never its times with the device's.
ListReading readAgainst(std::vector<OrderMark> known, const std::vector<OrderCandidate>& candidates,
                        const OrderRecords& orders);

}  // namespace qm
