#pragma once

#include "data/levels/LevelRows.h"

namespace qm {

/// What the judge makes of a word. kIdle is a stroke of one letter, which is not judged.
enum class CheckResult { kIdle, kExist, kExtraCorrect, kExtraExist, kError, kCorrect };

/// "idle", "exist", "extra correct", "extra exist", "error" or "correct".
const char* nameOf(CheckResult result);

/// Whether the word was a new one, for the grid or for the extra words.
constexpr bool isNewWord(CheckResult result) {
    return result == CheckResult::kCorrect || result == CheckResult::kExtraCorrect;
}

/// A cell only ever moves forward in this order. kHint is a letter given away alone; it counts as revealed.
enum class CellState { kHide, kHint, kShow };

/// "hide", "hint" or "show".
const char* nameOf(CellState state);

}  // namespace qm
