#pragma once

#include "base/Owner.h"

namespace qm {

struct SectionRow;

/// The end of a normal level: the coins for its extra words, the vanishing of the wheel, the result screen, and the
/// step to the next level.
class LevelClear : public Owner {
public:
    /// Call it each frame from the clear of the current level on, until the moment is kEnd.
    void advance(const SectionRow& section, int extraWordsFound);

private:
    enum class Bonus { kNotStarted, kFlying, kSettled };

    void payExtraWords(const SectionRow& section, int count);

    Bonus _ExtraWordsRewardActOver = Bonus::kNotStarted;
};

}  // namespace qm
