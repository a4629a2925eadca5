/*
 * Sorts backend replies by HTTP status and body code, both verdicts resting on codeOf.
 */
#include "player/money/MoneyReply.h"

namespace qm {

bool isJsonObject(const Value& body) { return body.isTable() && !body.asTable().isList(); }

std::optional<double> codeOf(const Value& body) {
    if (!isJsonObject(body) || !body["code"].isNumber()) return std::nullopt;
    return body["code"].asNumber();
}

MoneyReply moneyReplyOf(const HttpReply& reply) {
    // An empty code compares unequal to 200, so a body without one is not an acceptance.
    return reply.ok() && codeOf(reply.json()) == 200 ? MoneyReply::kAccepted : MoneyReply::kUnknown;
}

bool isReportTaken(const HttpReply& reply) {
    const auto code = codeOf(reply.json());
    return reply.ok() && (!code || *code == 200);
}

}  // namespace qm
