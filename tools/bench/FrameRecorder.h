#pragma once

#include <utility>

#include "bench/Measure.h"
#include "driver/Driver.h"
#include "engine/platform/Window.h"

namespace qm {

inline void drawAndFinish(Window& window) {
    window.draw();
    window.finishDrawing();
}

/// Draws every frame of a driven game, and keeps what each cost: its touch, its requests, its step and its drawing.
class FrameRecorder : public Owner {
public:
    FrameRecorder(Driver& driver, Window& window) {
        driver.touchSent.connect(*this, [this] { _nTouchAt = nowMillis(); });
        // The driver waits for replies, which the game never does, so only the work done meanwhile counts.
        driver.repliesAwaited.connect(*this, [this] {
            _nSpent = _nTouchAt ? nowMillis() - std::exchange(_nTouchAt, 0) : 0;
            _nBusyBefore = busyMillis();
        });
        driver.frameBegan.connect(*this, [this] { _nBegan = nowMillis() - _nSpent - (busyMillis() - _nBusyBefore); });
        driver.frameEnded.connect(*this, [this, &window] {
            logic.push_back(nowMillis() - _nBegan);
            drawAndFinish(window);
            frames.push_back(nowMillis() - _nBegan);
            drawCalls = std::max(drawCalls, window.getDrawCalls());
        });
    }

    /// Forgets the frames and their draw calls, but not their logic.
    void restart() {
        frames.clear();
        drawCalls = 0;
    }

    std::vector<double> logic;
    std::vector<double> frames;
    int drawCalls = 0;

private:
    double _nTouchAt = 0;
    double _nSpent = 0;
    double _nBusyBefore = 0;
    double _nBegan = 0;
};

}  // namespace qm
