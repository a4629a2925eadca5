#include "player/money/MoneyReply.h"

#include "base/Value.h"

namespace qm {
namespace {

/// The `code` of a body that is a JSON object with a numeric one.
std::optional<double> codeOf(const HttpReply& reply) {
    const Value body = reply.json();
    const bool isObject = body.isTable() && !body.asTable().isList();
    return isObject && body["code"].isNumber() ? std::optional(body["code"].asNumber()) : std::nullopt;
}

}  // namespace

MoneyReply moneyReplyOf(const HttpReply& reply) {
    if (!reply.ok()) return MoneyReply::kUnknown;
    const auto code = codeOf(reply);
    if (!code) return MoneyReply::kUnknown;
    return *code == 200 ? MoneyReply::kAccepted : MoneyReply::kRefused;
}

bool isReportTaken(const HttpReply& reply) {
    const auto code = codeOf(reply);
    return reply.ok() && (!code || *code == 200);
}

}  // namespace qm
