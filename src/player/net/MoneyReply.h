#pragma once

#include "engine/io/HttpMessage.h"

namespace qm {

/// What the reply to a request that moves money tells: the withdrawal, the invitation report and the extra claim.
enum class MoneyReply {
    kAccepted,    ///< HTTP 200 with a JSON object whose `code` is 200: done, once.
    kAnswered,    ///< A whole reply that is no acceptance. The backend may still have acted, so a list decides.
    kUnanswered,  ///< No reply at all (a time-out, a closed connection): the backend may still be storing it.
};

/// Nothing is forgotten on a status alone: anything but an acceptance leaves the outcome to a later readable list.
MoneyReply moneyReplyOf(const HttpReply& reply);

}  // namespace qm
