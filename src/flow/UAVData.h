#pragma once

#include <cstdint>

#include "base/Service.h"

namespace qm {

/// What the drone remembers from level to level. It is never saved. Times are readings of TimeManager::getRealTime.
struct UAVState {
    std::int64_t gameTime = 0;   ///< When Play was pressed.
    bool firstShowed = false;    ///< The first drone since then has been sent.
    int errorCount = 0;          ///< Wrong or repeated words since the last drone or unlock.
    std::int64_t lockStart = 0;  ///< When the lock began.
    int noOpenCount = 0;         ///< Boxes closed in a row without being opened.
    bool isLock = false;
    bool isGameIdel = false;     ///< No stroke is being drawn.
    bool propsShowing = false;   ///< The target's overlay is up.
    std::int64_t freeTime = -1;  ///< When the present idle stretch began; -1 outside one.
    std::int64_t lastTime = 0;   ///< When the last drone was sent.
};

struct UAVData : Service<UAVData>, UAVState {
    /// Play on the home screen begins a new game for the drone.
    void resetUAV(std::int64_t now) { UAVState::operator=({.gameTime = now, .isGameIdel = true}); }
};

inline UAVData& uavData() { return UAVData::getInstance(); }

}  // namespace qm
