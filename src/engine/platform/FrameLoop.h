#pragma once

#include <functional>

namespace qm {

class Window;

struct FrameLoopOptions {
    /// Shows frames a second, frame time and draw calls in a corner.
    bool displayStats = false;
    /// Runs a frame of that many seconds; Director::step when empty.
    std::function<void(float)> step;
};

/// Runs input, a step and drawing in real time, at the display's rate, until Director::end. After a stall the game
/// goes on from where it was instead of leaping ahead. A minimised game is silent.
void runFrameLoop(Window& window, const FrameLoopOptions& options = {});

}  // namespace qm
