#pragma once

#include <functional>

#include "engine/scene/Geometry.h"

namespace qm {

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

/// The one finger (or the mouse), in world points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// A node's ear for touches. A new touch is offered to the enabled listeners in reverse drawing order, whether their
/// nodes are visible or not. Each that claims it hears the rest of it; one that also swallows ends the offer.
struct TouchListener {
    bool enabled = true;
    /// Read after onBegan has answered, so it can be decided touch by touch.
    bool swallow = false;

    /// Answers true to claim the touch.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// The mouse wheel, offered in the same order; positive notches scroll up. Answers true to end the offer.
    std::function<bool(Vec2 location, float notches)> onWheel;
};

}  // namespace qm
