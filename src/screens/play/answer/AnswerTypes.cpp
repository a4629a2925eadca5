/*
 * Turns results and cell states into text by using the enum value as an index, so each table must
 * keep its enum's order.
 */
#include "screens/play/answer/AnswerTypes.h"

namespace qm {

const char* nameOf(CheckResult result) {
    constexpr const char* kNames[] = {"idle", "exist", "extra correct", "extra exist", "error", "correct"};
    return kNames[static_cast<int>(result)];
}

const char* nameOf(CellState state) {
    constexpr const char* kNames[] = {"hide", "hint", "show"};
    return kNames[static_cast<int>(state)];
}

}  // namespace qm
