#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace qm {

/// A moment of this run: the game's own seconds, and a stamp that orders the events of one frame, so that "a list asked
/// after the reply" holds even when both fall in the same frame.
struct MoneyMoment {
    double runSeconds = 0;
    std::uint64_t stamp = 0;
};

/// The times that the books are handed: the game's own time of this run, which every outcome is judged by, and the
/// backend's time, which only ends a wait for a late order (WithdrawalBook::kLateOrderMillis). The device clock is
/// neither: it is the player's to move.
class MoneyClock {
public:
    explicit MoneyClock(std::function<double()> runSeconds) : _runSeconds(std::move(runSeconds)) {}

    MoneyMoment now() { return {_runSeconds(), ++_nStamp}; }
    /// The backend's time in milliseconds, as the last login reply of this run told it and the game's own time has
    /// carried it on since; nothing before a login reply of this run has told it.
    std::optional<std::int64_t> backendMillis() const {
        if (!_tHeard) return std::nullopt;
        const double since = _runSeconds() - _tHeard->atRun;
        return _tHeard->millis + static_cast<std::int64_t>(std::llround(std::max(since, 0.0) * 1000));
    }

    /// A login's reply told the backend's time (its `login_time`, in milliseconds; 0 when it told none). 0 is no time,
    /// by which a wait would have begun in 1970: after such a login no time is known until another tells one.
    void loggedIn(std::int64_t millis) {
        if (millis <= 0) return _tHeard.reset();
        _tHeard = Heard{millis, _runSeconds()};
    }
    /// A quiet read of the account's figures by its login told the backend's time; one that told none changes
    /// nothing, since no login of the account failed.
    void figuresRead(std::int64_t millis) {
        if (millis > 0) loggedIn(millis);
    }

private:
    struct Heard {
        std::int64_t millis = 0;
        double atRun = 0;  ///< The game's own time when it was heard.
    };

    std::function<double()> _runSeconds;
    std::optional<Heard> _tHeard;
    std::uint64_t _nStamp = 0;
};

}  // namespace qm
