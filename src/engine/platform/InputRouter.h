#pragma once

#include <functional>

#include "engine/scene/Touch.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace qm {

/// Turns a desktop's mouse, keys and focus into what a phone would tell the Director.
class InputRouter {
public:
    /// `toWorld` maps the window's coordinates to world points.
    explicit InputRouter(std::function<Vec2(Vec2)> toWorld) : _funcToWorld(std::move(toWorld)) {}

    void handle(const SDL_Event& event);

private:
    void handleTouch(TouchPhase phase, Vec2 windowPoint);
    void handleKeyDown(const SDL_KeyboardEvent& key);
    void handleFocus(bool focused);

    std::function<Vec2(Vec2)> _funcToWorld;
    Vec2 _tPointer;
    bool _bTouching = false;
    bool _bInBackground = false;
};

}  // namespace qm
