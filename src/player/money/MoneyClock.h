#pragma once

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
    using BackendMillis = std::function<std::optional<std::int64_t>()>;

    MoneyClock(std::function<double()> runSeconds, BackendMillis backendMillis)
        : _runSeconds(std::move(runSeconds)), _backendMillis(std::move(backendMillis)) {}

    MoneyMoment now() { return {_runSeconds(), ++_nStamp}; }
    /// The backend's time in milliseconds, as the last login reply of this run told it and the game's own time has
    /// carried it on since; nothing before a login reply of this run has told it.
    std::optional<std::int64_t> backendMillis() const { return _backendMillis(); }

private:
    std::function<double()> _runSeconds;
    BackendMillis _backendMillis;
    std::uint64_t _nStamp = 0;
};

}  // namespace qm
