#pragma once

#include <cstdint>

#include "base/Service.h"

namespace qm {

/// The device clock. Nothing else asks the system for the time of day, so a driven run can set it.
class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the epoch. May be asked from any thread.
    virtual std::int64_t nowMillis() const;
    /// Whole seconds since the epoch.
    std::int64_t now() const { return nowMillis() / 1000; }
};

}  // namespace qm
