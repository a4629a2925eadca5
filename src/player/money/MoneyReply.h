#pragma once

#include <optional>

#include "base/Value.h"
#include "engine/io/HttpMessage.h"

namespace qm {

/// The one reading of what the backend's bodies are made of: a JSON object (a table that is not a list).
bool isJsonObject(const Value& body);
/// The `code` of a body that is a JSON object with a numeric one; nothing for any other body.
std::optional<double> codeOf(const Value& body);

/// What the reply to a request that moves money tells: the withdrawal, the invitation report and the extra claim.
enum class MoneyReply {
    /// HTTP 200 with a JSON object whose `code` is 200: done, once.
    kAccepted,
    /// Anything else: no reply at all, a gateway's 502, 503 or 504, any other status, a 200 whose body is no such
    /// object or carries another `code`. The backend may have acted, or may still, so only a list asked once the
    /// minute of doubt is over may tell that it did not.
    kUnknown,
};

/// Nothing is forgotten on a reply alone: anything but an acceptance leaves the outcome to a later readable list.
MoneyReply moneyReplyOf(const HttpReply& reply);

/// For the reports whose replies the game reads no further, the balance and the invitation progress: taken on HTTP 200,
/// unless the body is a JSON object whose `code` is another number.
bool isReportTaken(const HttpReply& reply);

}  // namespace qm
