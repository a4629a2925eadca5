/*
 * Reads the system's wall clock, which may be set back between calls.
 */
#include "base/Clock.h"

#include <chrono>

namespace qm {

std::int64_t Clock::nowMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace qm
