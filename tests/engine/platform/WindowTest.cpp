/*
 * Feeds SDL events to a headless window and watches what reaches the scene. The helpers push an
 * event and pump it at once, while the loop tests leave events queued so that the frame loop has
 * to fetch them itself. Both loop tests depend on the loop returning, once through the director
 * and once through a quit event.
 */
#include <SDL.h>

#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

struct DrawCounter : SceneNode {
    // Counts draw calls, so a hidden node or a skipped frame shows as an unchanged number.
    void draw(Renderer&, const DrawState&) override { ++drawn; }
    int drawn = 0;
};

class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        std::string error;
        window = Window::open({.headless = true}, error);
        ASSERT_TRUE(window) << error;
    }

    void send(SDL_Event event) {
        // SDL copies the event into its queue, so passing the address of a parameter is enough.
        SDL_PushEvent(&event);
        window->pumpEvents();
    }
    void press(int x, int y) {
        send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void tell(SDL_WindowEventID what) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }

    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, MouseIsATouchWithinTheLetterbox) {
    // Half the window's width, so bars of 192 pixels stand at both sides.
    engine.director.setDesignResolutionSize({192, 683}, ResolutionPolicy::kShowAll);
    std::vector<Vec2> touches;
    // The comma expression records the touch and then returns true, which claims it.
    scene().touchListener().onBegan = [&](const Touch& touch) { return touches.push_back(touch.location), true; };
    // x = 100 lies in the left bar, which ends at 192, so this press must not arrive.
    press(100, 683);
    // At a scale of 2, (384 - 192) / 2 = 96, and 200 pixels above the bottom edge give y = 100;
    // window y runs down, scene y runs up.
    press(384, 1366 - 200);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_LT(touches[0].distanceTo({96, 100}), 0.01f);
}

TEST_F(WindowTest, LostFocusCancelsTheTouchAndOnlyItsReturnIsTheForeground) {
    std::string heard;
    scene().touchListener().onBegan = [](const Touch&) { return true; };
    scene().touchListener().onCancelled = [&](const Touch&) { heard += "cancel "; };
    engine.director.enteredForeground.connect(scene(), [&] { heard += "foreground"; });
    // Focus gained without an earlier loss, as when a window opens, must not count as a return.
    tell(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The button is never released, so there is a touch in progress for the lost focus to cancel.
    press(10, 10);
    tell(SDL_WINDOWEVENT_FOCUS_LOST);
    tell(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(heard, "cancel foreground");
}

TEST_F(WindowTest, LoopDrawsATouchInItsOwnFrameAndNothingWhileTheWindowIsAway) {
    auto* mark = scene().add<DrawCounter>();
    mark->setVisible(false);
    scene().touchListener().onBegan = [&](const Touch&) { return mark->setVisible(true), true; };
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 10}};
    // Pushed without pumping, unlike the helper, so that the loop's first frame is the one to find
    // it.
    SDL_PushEvent(&press);

    std::vector<int> drawnBeforeFrame;
    const auto step = [&](float) {
        // Noted before the frame is drawn, so each entry tells what the frames before it drew. The
        // 1 in second place means the first frame already showed the touch; hiding in step 2 holds
        // the count until step 4 shows the window again, and step 5 sees 2.
        drawnBeforeFrame.push_back(mark->drawn);
        // A headless window cannot be minimised, and a hidden one counts the same.
        if (drawnBeforeFrame.size() == 2) SDL_HideWindow(SDL_GL_GetCurrentWindow());
        if (drawnBeforeFrame.size() == 4) SDL_ShowWindow(SDL_GL_GetCurrentWindow());
        if (drawnBeforeFrame.size() == 5) engine.director.end();
    };
    runFrameLoop(*window, {.step = step});
    EXPECT_THAT(drawnBeforeFrame, testing::ElementsAre(0, 1, 1, 1, 2));
}

TEST_F(WindowTest, LoopRunsUntilTheWindowIsClosed) {
    // The quit event comes from inside a running frame, and the loop must still let this action
    // finish.
    scene().runAction(act::after(0.05f, [] {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }));
    runFrameLoop(*window, {.displayStats = true});
    EXPECT_FALSE(scene().hasRunningActions());
}

}  // namespace
}  // namespace qm
