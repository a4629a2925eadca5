#include "player/money/Orders.h"

#include <algorithm>

#include "base/Strings.h"
#include "player/net/BackendReply.h"

namespace qm {
namespace {

constexpr const char* kOrderFigures[] = {"amount", "status"};
constexpr const char* kOrderTimes[] = {"apply_ts", "finished_ts"};

/// The order with each of its numbers as a number, however the backend wrote it, and its times in seconds, whichever
/// unit it wrote them in; one that no reading makes a number stays as it came.
Value withNumbers(const Value& order) {
    if (!isJsonObject(order)) return order;
    Table read = order.asTable();
    for (const char* field : kOrderFigures) {
        if (const Value number = numberOf(order[field]); number.isNumber()) read.set(field, number);
    }
    for (const char* field : kOrderTimes) {
        if (const Value time = epochSecondsOf(order[field]); time.isNumber()) read.set(field, time);
    }
    return read;
}

bool isOrderRecord(const Value& order) {
    return order["wd_note"].isText() && order["amount"].isNumber() && order["apply_ts"].isNumber() &&
           order["status"].isNumber();
}

}  // namespace

OrderList readOrderList(const HttpReply& reply) {
    const BackendReply read = readReply(ReplyForm::kOrderList, reply);
    if (!read.isAccepted) return std::nullopt;
    // A null among the orders is no whole record, so it makes the list unreadable rather than shorter.
    OrderRecords orders;
    for (const Value& order : read.data().asTable().items()) orders.push_back(withNumbers(order));
    return std::ranges::all_of(orders, isOrderRecord) ? std::optional(std::move(orders)) : std::nullopt;
}

ListReading readAgainst(std::vector<OrderMark> known, const std::vector<OrderCandidate>& candidates,
                        const OrderRecords& orders) {
    ListReading reading{{}, known};
    const auto isFree = [&](const OrderCandidate& candidate) {
        return std::ranges::find(reading.ordered, candidate.id) == reading.ordered.end();
    };
    for (auto order = orders.rbegin(); order != orders.rend(); ++order) {
        const OrderMark mark = OrderMark::of(*order);
        if (const auto seen = std::ranges::find(known, mark); seen != known.end()) {
            known.erase(seen);
            continue;
        }
        reading.known.push_back(mark);
        const bool isNewestInProcess = order == std::prev(orders.rend()) && (*order)["status"] != kOrderPaid;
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
