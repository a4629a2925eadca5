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
        // The driver waits for replies, which the game never does, so only the work done meanwhile counts. And it
        // waits after a touch too, where the game starts what the touch sent only in that frame's update and handles
        // the replies a frame later at the soonest: so the work of that wait goes to the next frame.
        driver.repliesAwaited.connect(*this, [this] {
            _bTouched = _nTouchAt != 0;
            _nSpent = _bTouched ? nowMillis() - std::exchange(_nTouchAt, 0) : 0;
            _nBusyBefore = busyMillis();
        });
        driver.frameBegan.connect(*this, [this] {
            const double replies = busyMillis() - _nBusyBefore;
            const double carried = std::exchange(_nCarried, _bTouched ? replies : 0);
            _nBegan = nowMillis() - _nSpent - carried - (_bTouched ? 0 : replies);
        });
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
    bool _bTouched = false;
    /// The replies' handling after the last frame's touch.
    double _nCarried = 0;
    double _nBegan = 0;
};

}  // namespace qm
