#pragma once

#include <cstdint>

#include "base/Service.h"

namespace qm {

/// A small generator whose draws depend on nothing but the seed. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _nState(seed) {}

    std::uint64_t next();
    /// From `low` to `high`, both included; 0 when `low` is greater.
    int between(int low, int high);
    /// From 0 up to, but not including, 1.
    double unit();

private:
    std::uint64_t _nState;
};

/// The source of every draw that the game's rules make. Rules take it as a RandomSource&.
class Random : public RandomSource, public Service<Random> {
public:
    using RandomSource::RandomSource;
};

inline int getRandomNumBetween(int low, int high) { return Random::getInstance().between(low, high); }

/// An item of a list that is not empty, each as likely as the others.
template <class List>
auto drawOneOf(const List& items) {
    return items[getRandomNumBetween(0, static_cast<int>(items.size()) - 1)];
}

}  // namespace qm
