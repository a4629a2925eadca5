#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Signal.h"
#include "base/Value.h"
#include "data/Types.h"
#include "player/money/BalanceBook.h"
#include "player/money/BookRecord.h"
#include "player/money/FailureRules.h"
#include "player/money/MoneyPorts.h"
#include "player/money/MoneySession.h"
#include "player/money/Orders.h"
#include "player/money/WithdrawalItems.h"

namespace qm {

/// What became of a request, as far as is known when its callback runs.
enum class WithdrawalOutcome {
    kOrdered,  ///< The backend has the order, and its cost has left the balance.
    kFailed,   ///< The backend has told that it made no order of it: a new request may be made.
    kUnknown,  ///< Not known yet. It counts as an order in process until a list of its account tells.
    // Nothing left the device:
    kNoNetwork,       ///< and a toast has said why.
    kNotSaved,        ///< since the save could not be written, which a toast has said.
    kNoAccount,       ///< since no account is signed in.
    kLoginUnderWay,   ///< since a switch of account is under way, so that no account holds the session.
    kAccountChanged,  ///< since the account of the session changed, or a switch began, after it was asked for.
    kOrdersUnread,    ///< since the account's orders, or its figures, could not be read first.
    kUnsettled,       ///< since a request of the account is still unknown, and may be an order already.
    kPending,         ///< since the account's newest order is in process, or may be.
    kBeyondBalance,   ///< since what the balance may offer (spendable) no longer covers its cost.
    kNotOffered,      ///< since its item asks for no such order now (isItemsRequest), as a second once-only one.
};

/// The withdrawal requests of this device, each with the account whose session sent it, and the orders that each
/// account's lists have shown. A request's cost leaves the balance once, when the backend's own records tell that it
/// made the order: an acceptance, or a readable list of the same account that shows an order of its kind and amount
/// that nothing else explains.
///
/// What explains a listed order: an order listed before (the account's known orders, kept in the save), then a
/// request that was accepted, then the oldest open request, then a request judged failed that is still waiting for a
/// late order. So an accepted order that is listed late is never counted as a later request's, and one that the list
/// does not show yet never becomes what the next request is compared against.
class WithdrawalBook {
public:
    /// Requests go out under, and are booked under, the account of `session`; `balances` hears of the dollars that a
    /// request takes.
    WithdrawalBook(const MoneyPorts& ports, MoneySession& session, BalanceBook& balances)
        : _tPorts(ports), _rSession(session), _rBalances(balances), _tRecord(ports.store, kRecordKey) {
        readRecord();
        _tPorts.store.loaded.connect(_tReplies, [this] { readRecord(); });
    }

    /// Asks for the orders of the session's account. Before the callback, a readable list settles what it can of that
    /// account's requests, and becomes what the screens show. Without a network it shows a toast, never calls back,
    /// and answers false.
    bool askOrders(std::function<void(const OrderList&)> callback);

    /// Saves the request, sends it once the save is committed, and calls back once with what became of it: at once on
    /// an acceptance, otherwise once the list asked after the reply has come. The callback needs no screen; the payout
    /// address is not stored. It leaves only after a list of the account's orders asked now, once that list has
    /// settled what it can, and only if no order is in process then and the request is what its item asks for then
    /// (isItemsRequest); and once the balance is in step with the account's figures (BalanceBook::bringInStep), what it
    /// may offer then (spendable) must cover its cost, whatever a screen showed when it was asked for; otherwise
    /// nothing leaves.
    void request(const WithdrawalRequest& request, const std::string& address,
                 std::function<void(WithdrawalOutcome)> done);

    /// What the orders of the session's account mean for its next request, as its cash-out items are judged and
    /// shown: judged once as its last readable list of this run came, or as one of its requests changed since, over
    /// that list after an order in process for each of its requests that may be one the list does not show yet.
    /// Before the first list, over those orders alone.
    const OrderState& judgedOrders() const;
    /// The balance of dollars or brilliance that a request may be made from, and that the screens show, less what the
    /// open requests of other accounts may still take of it, which wait until that account signs in again.
    double spendable(kType::kFinance currency) const;
    /// The newest order of the session's account is in process, or may be: no request may follow it.
    bool hasOrderInProcess() const { return judgedOrders().isPending; }
    /// A request of the session's account, or one of the version before that no account has adopted, is unknown yet.
    bool hasUnknownRequest() const;

    /// When the minutes of doubt of the unknown requests end in this run.
    std::vector<double> doubtEndTimes() const;
    /// The minute of doubt of some request has just ended: asks for the orders of the session's account, so that a
    /// list settles what it can whether or not a screen is open. No screen asked, so without a network it asks nothing,
    /// and no toast says so; a later list settles them as well. While no account holds the session, it asks once one
    /// holds it again.
    void checkAfterDoubt();

    /// A request was taken or failed, or a list came that the screens show.
    Signal<> changed;

    /// For so long after it was judged failed, a request still takes a late order of its kind and amount that nothing
    /// else explains; an accepted one that is never listed stops counting as in process after as long. Measured by the
    /// backend's time (MoneyClock::backendMillis), which the player cannot move; it ends only this wait and decides no
    /// outcome.
    static constexpr std::int64_t kLateOrderMillis = 7LL * 24 * 3600 * 1000;

private:
    enum class State {
        kOpen,      ///< Sent; its reply is due, or told nothing.
        kAccepted,  ///< Taken on its acceptance; not listed yet.
        kFailed,    ///< Judged failed; a late order of it is still taken.
    };

    /// A request of this device, as the save keeps it.
    struct Request {
        std::string userId;  ///< Empty for one of the version before, until an account adopts it.
        std::int64_t id = 0;
        WithdrawalRequest asked;
        State state = State::kOpen;
        ReplyState reply = ReplyState::kUnknown;
        /// When it was accepted or judged failed, by lateOrderClock; 0 until that clock is known. The versions before
        /// kept the device clock's time here, read as the backend's.
        std::int64_t since = 0;
        /// Known orders were kept when it was sent. One of the version before had none: its order can only be the
        /// newest, in process.
        bool hasBaseline = true;
        /// Of this run only.
        RequestTimes times;
    };

    struct LastList {
        MoneyMoment asked;
        OrderRecords orders;
    };

    using Done = std::function<void(WithdrawalOutcome)>;

    // The save (WithdrawalBookSave.cpp).
    /// The key of the record.
    static const char kRecordKey[];
    /// Reads the record once, as soon as the save's fields are loaded: as the book is made, or as they are loaded
    /// after it (MoneyStore::loaded). Until then the book holds nothing, and writes nothing over what the save keeps.
    /// Its readers only read what it holds.
    void readRecord();
    /// Those of the versions before become requests, in the same frame.
    void takeOverEarlierRecords();
    /// One whose id is kept already gets a free one, so that each stays a request of its own.
    void keep(Request request);
    /// Writes the record whole, at each change (BookRecord): nothing before the save is loaded, which it would write
    /// over.
    void save();

    /// The session's account; empty while there is none.
    std::string presentAccount() const;
    /// Why `request` of the session's account may not be sent now; nothing when it may.
    std::optional<WithdrawalOutcome> whyNotNow(const WithdrawalRequest& request);
    /// The same, for one asked for under `account`, which may no longer hold the session.
    std::optional<WithdrawalOutcome> whyNotNowFor(const std::string& account, const WithdrawalRequest& request);
    Request* find(std::int64_t id);
    const Request* find(std::int64_t id) const;
    void remove(std::int64_t id);
    /// Past every id that the book keeps, saved or settled in this run, and every one that it gave before: an id tells
    /// one request from all the others, and says nothing of when it was made.
    std::int64_t newId();
    /// The backend's time, read here alone: this wait for a late order (kLateOrderMillis) outlasts the run, so the
    /// game's own time of one run cannot measure it, and the device clock is the player's, who could end it by moving
    /// it forward, or keep it for good by moving it back. Nothing before a login reply of this run has told it.
    std::optional<std::int64_t> lateOrderClock() const;

    void sendRequest(const WithdrawalRequest& request, const std::string& address, const Done& done);
    void readRequestReply(std::int64_t id, const HttpReply& reply, const Done& done);
    /// What the request has come to, once it is no longer open.
    WithdrawalOutcome outcomeOf(std::int64_t id) const;
    void chargeCost(const Request& request);

    // What a readable list of `userId`'s orders asked at `asked` settles, step by step (WithdrawalBookLists.cpp).
    void settle(const std::string& userId, MoneyMoment asked, const OrderRecords& orders);
    /// A request of the version before joins the first account that reads its orders, which most likely sent it.
    void adoptEarlierRequests(const std::string& userId);
    /// Those whose wait for a late order is over take none from this list on. One whose wait has no start yet, or
    /// starts later than now (by a clock that was ahead, as a device's of a version before may have been), starts it
    /// now.
    void forgetExpired();
    std::vector<OrderCandidate> candidatesFor(const std::string& userId, MoneyMoment asked) const;
    void takeListed(const std::vector<std::int64_t>& ordered);
    void judgeFailed(const std::string& userId, MoneyMoment asked);
    /// A list asked earlier than the one shown already would show less.
    void showList(const std::string& userId, MoneyMoment asked, const OrderRecords& orders);

    /// The orders of `userId`, newest first, as they are judged: its last list, after an order in process for each of
    /// its requests that may be one.
    OrderRecords ordersToJudge(const std::string& userId) const;
    /// Judges the orders of each account again, once its requests or its list changed.
    void judge();
    /// The requests or a list changed: they are judged again, and the screens hear of it.
    void tellChanged();

    MoneyPorts _tPorts;
    MoneySession& _rSession;
    BalanceBook& _rBalances;
    BookRecord _tRecord;
    std::vector<Request> _tRequests;
    /// By account: every order that its lists have shown, or that one of its requests became.
    std::map<std::string, std::vector<OrderMark>> _tKnown;
    std::map<std::string, LastList> _tLastLists;
    /// By account, what its orders mean now (judge).
    std::map<std::string, OrderState> _tJudged;
    /// The requests that a list showed as orders, which the book keeps no longer, for a callback that may still ask
    /// what they came to. What the book still keeps tells it by its state alone.
    std::set<std::int64_t> _tListed;
    /// Those that were held back as their record's commit released them, and why: the balance no longer covered them,
    /// or the account of the session was no longer theirs.
    std::map<std::int64_t, WithdrawalOutcome> _tHeldBack;
    std::int64_t _nLastId = 0;
    /// The replies are heard only while the book lives.
    Owner _tReplies;
};

}  // namespace qm
