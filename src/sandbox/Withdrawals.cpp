/*
 * Takes payout orders, lists them and marks them paid, with all state in two tables. An order is
 * in process as long as its finished_ts is null, and markPaid fills that in. A row in `storing`
 * hides a fresh order from the list until its time has come. Orders are stamped by orderClock,
 * while the hiding goes by the device clock, so the two times must not be mixed.
 */
#include "sandbox/Withdrawals.h"

namespace qm::sandbox {
namespace {

constexpr int kWithdrawalType = 1;
constexpr std::string_view kOnceOnlyNote = "wd_note_small";

struct Item {
    std::string_view note;
    double dollars;
};
// Note and amount have to match within one row: wd_note_brilliance passes with 5 or 10, but
// wd_note_large with 5 is refused.
constexpr Item kItems[] = {
    {kOnceOnlyNote, 1}, {"wd_note_large", 50}, {"wd_note_brilliance", 5}, {"wd_note_brilliance", 10}};

bool isOrder(const Value& body) {
    const auto isOrdered = [&](const Item& item) {
        return body["wd_note"] == item.note && body["amount"] == item.dollars;
    };
    // An '@' anywhere is all that is asked of the address, which is not stored with the order.
    return body["wd_type"] == kWithdrawalType && body["account"].asText().find('@') != std::string::npos &&
           std::ranges::any_of(kItems, isOrdered);
}

// Without the section the result is 0, which means no clock offset and no storing delay.
std::int64_t secondsOf(const Config& config, const char* setting) {
    const auto section = config.find("withdrawal");
    return section == config.end() ? 0 : section->second[setting].asInt64();
}

// Looks at the table itself and not at listOrders, so orders paid, in process or still hidden all
// count.
bool hasOrdered(Call& call, std::string_view note) {
    return !call.db.row("SELECT id FROM withdrawals WHERE account = ? AND wd_note = ?", {call.userId, note}).isNil();
}

}  // namespace

Response requestWithdrawal(Call& call) {
    const Value body = call.object();
    if (!isOrder(body)) return refusal(kBadRequest, "an order needs an item, its amount and a payout address");
    if (body["wd_note"] == kOnceOnlyNote && hasOrdered(call, kOnceOnlyNote)) {
        return refusal(kConflict, "that item can be ordered only once");
    }
    const std::int64_t now = orderClock(call.config, call.now());
    call.db.change("INSERT INTO withdrawals (account, wd_note, amount, apply_ts) VALUES (?, ?, ?, ?)",
                   {call.userId, body["wd_note"], body["amount"], now});
    // Until then it is known to the once-only test, but no list shows it: a backend still storing what it was sent.
    if (const std::int64_t delay = secondsOf(call.config, "storingDelay"); delay > 0) {
        // last_insert_rowid() is the order inserted just above; another insert between the two
        // statements would tie the delay to the wrong row. With a delay of 5 at device time 100
        // the order is hidden up to 104 and listed from 105.
        call.db.change("INSERT INTO storing (withdrawal, stored_ts) VALUES (last_insert_rowid(), ?)",
                       {call.now() + delay});
    }
    return success();
}

Response getWithdrawals(Call& call) {
    if (call.object()["wd_type"] != kWithdrawalType) return refusal(kBadRequest, "wd_type must be 1");
    // Passes the device time, since stored_ts was written by that clock.
    return success({{"data", listOrders(call.db, call.userId, call.now())}});
}

Table listOrders(Database& db, std::int64_t userId, std::int64_t now) {
    // The order dialog shows finished_ts whatever the status, so an order in process carries its request time there.
    return db.rows(
        "SELECT finished_ts IS NOT NULL AS status, wd_note, amount, apply_ts, "
        "coalesce(finished_ts, apply_ts) AS finished_ts FROM withdrawals WHERE account = ? "
        "AND id NOT IN (SELECT withdrawal FROM storing WHERE stored_ts > ?) ORDER BY id DESC",
        {userId, now});
}

std::int64_t orderClock(const Config& config, std::int64_t deviceNow) {
    return deviceNow + secondsOf(config, "clockOffset");
}

bool markPaid(Database& db, std::int64_t userId, std::int64_t now) {
    // The game tells payments apart by their time, so two never share a second.
    const Value last = db.row("SELECT max(finished_ts) AS ts FROM withdrawals WHERE account = ?", {userId})["ts"];
    // Paying at 198 after a payment stamped 200 gives 201, so the times rise even when the clock
    // stands still or goes back. The count of changed rows tells whether anything was in process.
    return db.change("UPDATE withdrawals SET finished_ts = ? WHERE account = ? AND finished_ts IS NULL",
                     {std::max(now, last.asInt64() + 1), userId}) > 0;
}

}  // namespace qm::sandbox
