#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "engine/io/HttpMessage.h"
#include "player/save/WithdrawalSave.h"

namespace qm {

inline constexpr char kSmallNote[] = "wd_note_small";
inline constexpr char kLargeNote[] = "wd_note_large";
inline constexpr char kBrillianceNote[] = "wd_note_brilliance";

inline constexpr int kOrderInProcess = 0;
inline constexpr int kOrderPaid = 1;
inline constexpr int kLargeDollars = 50;

/// What is asked of the backend; as a table, the arguments of the request dialog.
struct WithdrawalRequest {
    std::string wd_note = kLargeNote;
    double amount = kLargeDollars;
    /// What a brilliance order costs.
    int brillianceNum = 0;

    static WithdrawalRequest fromArgs(const Args& args);
    Args toArgs() const;
    /// `known` as ordersLike gives it, from the last list before sending.
    SentWithdrawal sentBy(std::string userId, std::int64_t id, std::vector<std::int64_t> known) const {
        return {wd_note, amount, brillianceNum, std::move(userId), id, std::move(known)};
    }
};

/// The records of a reply to the order list, newest first: only for HTTP 200 with a JSON object whose `code` is 200 and
/// whose `data` is a list of whole order records (`wd_note` a text; `amount`, `apply_ts` and `status` numbers). Any
/// other reply tells nothing of the orders, not even that there are none.
std::optional<std::vector<Value>> readOrderList(const HttpReply& reply);

/// The `apply_ts` of the orders of that kind and amount, as the backend wrote them.
std::vector<std::int64_t> ordersLike(const WithdrawalRequest& request, const std::vector<Value>& orders);

/// The order that the request became, if the backend has stored it: the oldest of its kind and amount that the list
/// before sending did not show. Only the backend's records are compared, never its times with the device's. A record
/// of the version before knows no list: its order is the newest of all, if it is of its kind and amount and not paid,
/// since no request was sent while the newest order was in process.
std::optional<Value> newOrderOf(const SentWithdrawal& sent, const std::vector<Value>& orders);

/// For so long after a request that got no reply at all, the backend may still be storing it.
inline constexpr double kStoringSeconds = 60;

enum class ListVerdict { kOrdered, kFailed, kUndecided };

/// What a readable list, asked for once the reply was heard or lost, tells of the request. `secondsSinceSent` is of the
/// game's own time, from the sending (or the start of the run, for one sent before) to the asking.
ListVerdict judgeByList(const SentWithdrawal& sent, const std::vector<Value>& orders, double secondsSinceSent);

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
