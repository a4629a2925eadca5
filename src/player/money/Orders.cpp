#include "player/money/Orders.h"

#include <algorithm>

#include "player/net/BackendReply.h"

namespace qm {
namespace {

bool isOrderRecord(const Value& order) {
    return order["wd_note"].isText() && order["amount"].isNumber() && order["apply_ts"].isNumber() &&
           order["status"].isNumber();
}

}  // namespace

OrderList readOrderList(const HttpReply& reply) {
    const BackendReply read = readReply(ReplyForm::kOrderList, reply);
    if (!read.isAccepted) return std::nullopt;
    // A null among the orders is no whole record, so it makes the list unreadable rather than shorter.
    OrderRecords orders = read.data().asTable().items();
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
