#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace qm::levels {

/// Random choices that are the same with every standard library, which its distributions and std::shuffle are not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}

    int below(int count) { return static_cast<int>(_engine() % static_cast<std::uint32_t>(count)); }

    template <class Range>
    void shuffle(Range& range) {
        for (auto count = static_cast<int>(range.size()); count > 1; --count)
            std::swap(range[count - 1], range[below(count)]);
    }

private:
    std::mt19937 _engine;
};

}  // namespace qm::levels
