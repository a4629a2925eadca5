/*
 * Both functions measure one minute of doubt, from the sending or, without one, from second 0 of
 * this run, so they must change together.
 */
#include "player/money/FailureRules.h"

namespace qm {

bool listTellsFailed(ReplyState reply, const RequestTimes& times, MoneyMoment asked) {
    if (reply == ReplyState::kDue) return false;
    const double sentAt = times.sent ? times.sent->runSeconds : 0;
    // Sent at 100, a list asked at 159 tells nothing yet, one at 160 does.
    return asked.runSeconds - sentAt >= kDoubtSeconds;
}

std::optional<double> doubtEndsAt(ReplyState reply, const RequestTimes& times) {
    if (reply == ReplyState::kDue) return std::nullopt;
    return (times.sent ? times.sent->runSeconds : 0) + kDoubtSeconds;
}

}  // namespace qm
