/*
 * Turns the backend's order records into Order values and works out which of this device's
 * requests they answer. Records pass through orderOf, for a reply's list and a dialog's arguments
 * alike; readAgainst then compares a list's marks with the known ones and pairs new orders with
 * requests.
 */
#include "player/money/Orders.h"

#include <algorithm>

#include "base/Strings.h"
#include "player/net/BackendReply.h"

namespace qm {
namespace {

OrderStatus statusOf(double status) {
    // Compared without rounding: 0.5 equals neither constant and reads as on record.
    if (status == kOrderInProcess) return OrderStatus::kInProcess;
    return status == kOrderPaid ? OrderStatus::kPaid : OrderStatus::kOnRecord;
}

}  // namespace

Table Order::record() const {
    // kOnRecord is written as 2, which statusOf maps back to kOnRecord, whatever number the
    // backend gave.
    Table record{{"wd_note", note}, {"amount", amount}, {"apply_ts", applied}, {"status", static_cast<int>(status)}};
    if (finished) record.set("finished_ts", *finished);
    return record;
}

std::optional<Order> orderOf(const Value& record) {
    if (!isJsonObject(record)) return std::nullopt;
    const Value amount = numberOf(record["amount"]), status = numberOf(record["status"]);
    const Value applied = epochSecondsOf(record["apply_ts"]), finished = epochSecondsOf(record["finished_ts"]);
    // A finished time that cannot be read does not reject the record; that field just stays empty.
    if (!record["wd_note"].isText() || !amount.isNumber() || !status.isNumber() || !applied.isNumber()) {
        return std::nullopt;
    }
    return Order{record["wd_note"].asText(), amount.asNumber(), statusOf(status.asNumber()), applied.asInt64(),
                 finished.isNumber() ? std::optional(finished.asInt64()) : std::nullopt};
}

Order shownOrder(const Args& args) {
    Table whole{{"wd_note", ""}, {"amount", 0}, {"apply_ts", 0}, {"status", kOrderInProcess}};
    for (const auto& [field, value] : args) whole.set(field, value);
    return orderOf(whole).value_or(Order{});
}

OrderList readOrderList(const HttpReply& reply) {
    const BackendReply read = readReply(ReplyForm::kOrderList, reply);
    if (!read.isAccepted) return std::nullopt;
    // A null among the orders is no whole record, so it makes the list unreadable rather than shorter.
    OrderRecords orders;
    for (const Value& record : read.data().asTable().items()) {
        const std::optional<Order> order = orderOf(record);
        if (!order) return std::nullopt;
        orders.push_back(*order);
    }
    return orders;
}

ListReading readAgainst(std::vector<OrderMark> known, const std::vector<OrderCandidate>& candidates,
                        const OrderRecords& orders) {
    // reading.known keeps the full history, while the local known is used up below as its marks
    // are matched.
    ListReading reading{{}, known};
    const auto isFree = [&](const OrderCandidate& candidate) {
        return std::ranges::find(reading.ordered, candidate.id) == reading.ordered.end();
    };
    for (auto order = orders.rbegin(); order != orders.rend(); ++order) {
        const OrderMark mark = order->mark();
        if (const auto seen = std::ranges::find(known, mark); seen != known.end()) {
            // One known mark explains one order: with one known and two equal marks listed, the
            // second counts as new.
            known.erase(seen);
            continue;
        }
        reading.known.push_back(mark);
        // The last step of the reverse walk is the newest order; one on record passes too, since
        // only paid is excluded.
        const bool isNewestInProcess = order == std::prev(orders.rend()) && !order->isPaid();
        // Kind outranks position: an accepted request given last still beats an open one given
        // first.
        for (const auto kind :
             {OrderCandidate::Kind::kAccepted, OrderCandidate::Kind::kOpen, OrderCandidate::Kind::kLate}) {
            const auto found = std::ranges::find_if(candidates, [&](const OrderCandidate& candidate) {
                return candidate.kind == kind && isFree(candidate) && mark.isOfKind(candidate.note, candidate.amount) &&
                       (candidate.hasBaseline || isNewestInProcess);
            });
            if (found == candidates.end()) continue;
            reading.ordered.push_back(found->id);
            break;
        }
    }
    return reading;
}

}  // namespace qm
