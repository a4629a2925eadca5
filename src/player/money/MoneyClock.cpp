/*
 * Judges when a request without a clear answer may be told as failed, and when that doubt ends.
 */
#include "player/money/MoneyClock.h"

#include "engine/scene/Director.h"

namespace qm {

bool listTellsFailed(ReplyState reply, const RequestTimes& times, MoneyMoment asked) {
    switch (reply) {
        case ReplyState::kDue: return false;
        case ReplyState::kUnknown: break;
    }
    // A request with no sending time is timed from second 0 of the run, and the stamp check below
    // then passes.
    const double sentAt = times.sent ? times.sent->runSeconds : 0;
    return asked.runSeconds - sentAt >= kDoubtSeconds && (!times.sent || asked.stamp > times.sent->stamp);
}

std::optional<double> doubtEndsAt(ReplyState reply, const RequestTimes& times) {
    if (reply == ReplyState::kDue) return std::nullopt;
    return (times.sent ? times.sent->runSeconds : 0) + kDoubtSeconds;
}

MoneyMoment MoneyClock::now() { return {Director::getInstance().getRunSeconds(), ++_nStamp}; }

}  // namespace qm
