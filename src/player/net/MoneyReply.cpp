/*
 * Sorts a money request's reply by status first, then by body; a `code` of "200" as text, or a
 * body that is a JSON array, is no acceptance.
 */
#include "player/net/MoneyReply.h"

#include "base/Value.h"

namespace qm {

MoneyReply moneyReplyOf(const HttpReply& reply) {
    if (reply.status == 0) return MoneyReply::kUnanswered;
    if (!reply.ok()) return MoneyReply::kAnswered;
    const Value body = reply.json();
    const bool isObject = body.isTable() && !body.asTable().isList();
    return isObject && body["code"].isNumber() && body["code"].asNumber() == 200 ? MoneyReply::kAccepted
                                                                                 : MoneyReply::kAnswered;
}

}  // namespace qm
