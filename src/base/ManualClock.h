#pragma once

#include <atomic>

#include "base/Clock.h"

namespace qm {

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t epochSeconds) : _fSeconds(static_cast<double>(epochSeconds)) {}

    std::int64_t nowMillis() const override { return static_cast<std::int64_t>(_fSeconds * 1000 + 0.5); }
    void advance(double seconds) { _fSeconds = _fSeconds + seconds; }

private:
    std::atomic<double> _fSeconds;
};

}  // namespace qm
