#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace qm {

/// A moment of this run: the game's own seconds, and a stamp that orders the events of one frame, so that "a list asked
/// after the reply" holds even when both fall in the same frame.
struct MoneyMoment {
    double runSeconds = 0;
    std::uint64_t stamp = 0;
};

/// The times that the books are handed: the game's own time of this run, which every outcome is judged by, and the
/// device clock, which only ends a wait for a late order (WithdrawalBook::kLateOrderMillis). Neither is ever compared
/// with a time of the backend's.
class MoneyClock {
public:
    MoneyClock(std::function<double()> runSeconds, std::function<std::int64_t()> deviceMillis)
        : _runSeconds(std::move(runSeconds)), _deviceMillis(std::move(deviceMillis)) {}

    MoneyMoment now() { return {_runSeconds(), ++_nStamp}; }
    std::int64_t deviceMillis() const { return _deviceMillis(); }

private:
    std::function<double()> _runSeconds;
    std::function<std::int64_t()> _deviceMillis;
    std::uint64_t _nStamp = 0;
};

}  // namespace qm
