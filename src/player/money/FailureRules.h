#pragma once

#include <optional>
#include <vector>

#include "engine/io/HttpMessage.h"
#include "player/money/MoneyClock.h"

// When a request that moves money, or a report, counts as failed: never on its reply alone, only by a readable list of
// its account asked once the minute of doubt after its sending is over.

namespace qm {

/// Whether the request never left the device: it was held for a commit of its record that failed, or its condition no
/// longer held as the commit released it (Departure::leavesIf), so the backend cannot have it. Every book handles it
/// one way: it puts back what was before the sending. A request or a claim is as if it had never been made, and the
/// player may ask again; a report is owed again, and goes with the next report owed or at its account's next login,
/// never again by itself while the save may still fail.
inline bool neverLeft(const HttpReply& reply) { return !reply.wasSent; }

/// For so long after a request whose reply told nothing, the backend may still be acting on it or storing it.
inline constexpr double kDoubtSeconds = 60;

/// What is known of the reply to a request that moves money.
enum class ReplyState {
    kDue,      ///< It may still come in this run. Never so after a restart.
    kUnknown,  ///< No reply, or one that tells nothing.
};

/// When a request was sent: in this run, or nothing for one of an earlier run, which counts as sent and answered before
/// this run began.
struct RequestTimes {
    std::optional<MoneyMoment> sent;
};

/// Whether a readable list asked at `asked` that does not show what the request asked for tells that the backend did
/// not act on it: only one asked a minute after the sending, or a minute into a later run, once no reply is due.
bool listTellsFailed(ReplyState reply, const RequestTimes& times, MoneyMoment asked);

/// When in this run a list first may tell that the request failed; nothing while a reply is due.
std::optional<double> doubtEndsAt(ReplyState reply, const RequestTimes& times);

/// The ends of the minutes of doubt of those records (each with a `reply` and `times`) that are still open.
template <class Records, class IsOpen>
std::vector<double> doubtEndsOf(const Records& records, IsOpen isOpen) {
    std::vector<double> ends;
    for (const auto& record : records) {
        if (!isOpen(record)) continue;
        if (const auto end = doubtEndsAt(record.reply, record.times)) ends.push_back(*end);
    }
    return ends;
}

}  // namespace qm
