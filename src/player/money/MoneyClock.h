#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// When things happen to money in flight. Only the game's own time of this run is used, never the device clock, which
// the backend's records are not stamped by.

namespace qm {

/// For so long after a request whose reply told nothing, the backend may still be acting on it or storing it.
inline constexpr double kDoubtSeconds = 60;

/// A moment of this run: the game's own seconds (Director::getRunSeconds), and a stamp that orders the events of one
/// frame, so that "a list asked after the reply" holds even when both fall in the same frame.
struct MoneyMoment {
    double runSeconds = 0;
    std::uint64_t stamp = 0;
};

/// What is known of the reply to a request that moves money.
enum class ReplyState {
    kDue,      ///< It may still come in this run. Never so after a restart.
    kUnknown,  ///< No reply, or one that tells nothing (MoneyReply::kUnknown).
};

/// What a request's record holds of its times: those of this run, or none for one of an earlier run, which counts as
/// sent and answered before this run began.
struct RequestTimes {
    std::optional<MoneyMoment> sent;
    std::optional<MoneyMoment> replied;
};

/// Whether a readable list asked at `asked` that does not show what the request asked for tells that the backend did
/// not act on it: only one asked a minute after the sending, or a minute into a later run, once no reply is due.
bool listTellsFailed(ReplyState reply, const RequestTimes& times, MoneyMoment asked);

/// When in this run a list first may tell that the request failed; nothing when one may already, or never can
/// (a reply is due).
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

/// Hands out the moments of this run.
class MoneyClock {
public:
    MoneyMoment now();

private:
    std::uint64_t _nStamp = 0;
};

}  // namespace qm
