#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Easing.h"
#include "engine/scene/Geometry.h"

namespace qm {

class SceneNode;

/// One run of an action on a node.
struct ActionRun {
    SceneNode& node;
    /// Set when the action is stopped, perhaps by one of its own callbacks; nothing more of it may happen then.
    bool stopped = false;
};

/// A change of a node over time. The functions of `act` make all the usual ones.
class ActionStep {
public:
    virtual ~ActionStep() = default;

    /// In seconds; infinite for one that runs until it is stopped.
    virtual double duration() const = 0;
    /// Notes where the node starts from. Runs again for each round of a repeat.
    virtual void start(SceneNode& node) {}
    /// Brings the node to `elapsed` seconds, which an overshooting ease may put outside the duration.
    virtual void apply(ActionRun& run, double elapsed, bool finished) = 0;
};

using Action = std::unique_ptr<ActionStep>;

/// node.runAction(act::sequence(act::ease(Ease::kBackOut, act::scaleTo(0.4f, 1)), act::call([this] { ... })));
///
/// An action ends with its node, so a callback may capture that node and its ancestors freely. Time left over from
/// one step carries into the next.
namespace act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// The shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hands the progress, 0 to 1, to a function of the caller's.
Action tween(float seconds, std::function<void(float)> apply);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> steps);
Action repeat(Action step, int times);
Action repeatForever(Action step);
Action ease(Ease curve, Action step, float parameter = 0);

template <class... Steps>
std::vector<Action> listOf(Steps... steps) {
    std::vector<Action> list;
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <class... Steps>
Action sequence(Action first, Steps... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Steps>
Action parallel(Action first, Steps... rest) {
    return parallel(listOf(std::move(first), std::move(rest)...));
}

/// A delay, then a call.
Action after(float seconds, std::function<void()> callback);

}  // namespace act
}  // namespace qm
