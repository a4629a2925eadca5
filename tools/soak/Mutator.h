#pragma once

#include <string>

#include "base/Random.h"
#include "base/Value.h"

namespace qm {

/// Spoils good data a little, so that it gets past the first check and into the code behind it.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _tDice(seed) {}

    /// JSON or table text keeps its form and gets odd values, as a rule; anything else gets odd bytes.
    std::string mutateText(const std::string& text);
    Value mutateValue(const Value& value);
    /// Every value that is no table becomes one of another kind.
    static Value withWrongTypes(const Value& value);
    /// The same data as many backends write it: every number as the text that spells it.
    static Value withNumbersAsText(const Value& value);
    /// The same data with every empty object written as an empty list, and every empty list as an empty object.
    static Value withEmptiesSwapped(const Value& value);
    /// The same body with its `data`, where that is a list, as an object keyed "0", "1", "2"... (an array that lost
    /// its order).
    static Value withListKeyedByPosition(const Value& body);
    /// The same data with every time that it holds in milliseconds (a login's) in whole seconds, and every one in
    /// seconds (an order's) in milliseconds.
    static Value withTimesInTheOtherUnit(const Value& value);
    /// The same data with every user's name ended by `mark`, which the caller writes as the first half of an emoji.
    static Value withNamesEndedBy(const Value& value, const std::string& mark);
    std::string garbage();

    bool oneIn(int count) { return _tDice.between(1, count) == 1; }

private:
    Value oddValue();
    std::string mutateBytes(std::string bytes);

    RandomSource _tDice;
};

}  // namespace qm
