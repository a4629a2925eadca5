#pragma once

#include "engine/io/HttpMessage.h"

namespace qm {

/// What the reply to a request that moves money tells: the withdrawal, the invitation report and the extra claim.
enum class MoneyReply {
    /// HTTP 200 with a JSON object whose `code` is 200: done, once.
    kAccepted,
    /// HTTP 200 with a JSON object whose `code` is another number: the backend says itself that it did not act, so the
    /// next readable list may tell at once.
    kRefused,
    /// Anything else: no reply at all, a gateway's 502, 503 or 504, any other status, a body that is no such object.
    /// The backend may have acted, or may still, so only a list asked once the minute of doubt is over may tell that
    /// it did not.
    kUnknown,
};

/// Nothing is forgotten on a status alone: anything but an acceptance leaves the outcome to a later readable list.
MoneyReply moneyReplyOf(const HttpReply& reply);

/// For the reports whose replies the game reads no further, the balance and the invitation progress: taken on HTTP 200,
/// unless the body is a JSON object whose `code` is another number.
bool isReportTaken(const HttpReply& reply);

}  // namespace qm
