/*
 * Turns a 64-bit state, advanced on each draw, into integers and fractions.
 */
#include "base/Random.h"

namespace qm {

// SplitMix64: every seed, 0 included, gives a well-mixed sequence.
std::uint64_t RandomSource::next() {
    std::uint64_t bits = _nState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomSource::between(int low, int high) {
    if (low > high) return 0;
    // Counted in 64 bits, since the full int range holds 2^32 values, too many for an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

// Keeps the top 53 bits, as many as a double holds exactly, so rounding cannot reach 1.
double RandomSource::unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }

}  // namespace qm
