/*
 * Runs the game frame by frame: input, a step of game time, then drawing, followed by a sleep for
 * what is left of the frame. Time is measured from one frame's start to the next, so the sleep is
 * part of it. A request to end is noticed between frames, after the current one has been drawn.
 */
#include "engine/platform/FrameLoop.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/gfx/Label.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace qm {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// A stall of 3 seconds therefore moves the game on by 0.1.
constexpr Seconds kLongestFrame{0.1f};
// About 20 frames a second; a minimised game is still stepped.
constexpr Seconds kMinimizedFrame{0.05f};
/// The cap is a little faster than the display, so that it never makes a frame miss a working vsync.
constexpr float kCapShare = 0.95f;

class StatsDisplay : public Label {
public:
    StatsDisplay() : Label("", kHeavyTextFont, 22) {
        setAnchorPoint({0, 0});
        setPosition({8, 4});
        enableOutline(kBlack, 2);
    }

    // Averages over at least half a second, so the text stays readable. 30 frames in 0.5 seconds
    // show as 60 fps and 16.7 ms. Both counters restart with each new text.
    void count(Seconds frame, int drawCalls) {
        constexpr Seconds kPeriod{0.5f};
        ++_nFrames;
        _tElapsed += frame;
        if (_tElapsed < kPeriod) return;
        const float mean = std::exchange(_tElapsed, {}).count() / std::exchange(_nFrames, 0);
        setString(fmt::format("{:.0f} fps   {:.1f} ms   {} calls", 1 / mean, mean * 1000, drawCalls));
    }

private:
    Seconds _tElapsed{};
    int _nFrames = 0;
};

}  // namespace

void runFrameLoop(Window& window, const FrameLoopOptions& options) {
    Director& director = Director::getInstance();
    const auto stats = options.displayStats ? std::make_unique<StatsDisplay>() : nullptr;
    bool minimized = false;
    for (auto previous = SteadyClock::now(); !director.isEndRequested();) {
        const auto start = SteadyClock::now();
        const Seconds elapsed = start - std::exchange(previous, start);
        const float dt = std::min(elapsed, kLongestFrame).count();

        window.pumpEvents();
        // Acts on the change alone, so the audio is not paused or resumed anew each frame.
        if (window.isMinimized() != minimized) {
            minimized = !minimized;
            AudioEngine::getInstance().setPaused(minimized);
        }
        options.step ? options.step(dt) : director.step(dt);
        // Gets the uncapped time, so that stalls show in the figures. The draw calls are those
        // known before this frame is drawn.
        if (stats) stats->count(elapsed, window.getDrawCalls());
        window.draw(stats.get());

        // At 60 Hz this is 0.95 / 60, or 15.8 ms, against the display's 16.7.
        const Seconds shortest = minimized ? kMinimizedFrame : Seconds(kCapShare / window.getRefreshRate());
        // A frame that took longer gives a negative time, for which sleep_for does not wait.
        std::this_thread::sleep_for(shortest - (SteadyClock::now() - start));
    }
}

}  // namespace qm
