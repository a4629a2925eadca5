#pragma once

#include <cstdint>

#include "data/TableConstant.h"

namespace qm {

/// Tells when a player seems stuck: after too many wrong words, or too long without a right one. Times are whole
/// seconds of the clock.
class StuckWatch {
public:
    /// Counts a wrong word, and answers whether that is one too many.
    bool isErrorOut() { return ++_nComboErrorNum >= TableConstant::LANG_DEATH_HELP_ERROR_TIMES; }

    /// The first call starts the clock.
    bool isTimeOut(std::int64_t now) {
        if (_lastCorrectTime == 0) _lastCorrectTime = now;
        return now - _lastCorrectTime > TableConstant::LANG_DEATH_HELP_TRIGGER_TIMES;
    }

    void restart(std::int64_t now) {
        _lastCorrectTime = now;
        _nComboErrorNum = 0;
    }

private:
    int _nComboErrorNum = 0;
    std::int64_t _lastCorrectTime = 0;
};

}  // namespace qm
