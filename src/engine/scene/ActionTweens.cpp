// The actions that change one property of a node, and those that take no time.

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneNode.h"

namespace qm::act {
namespace {

using Change = std::function<void(SceneNode&, float progress)>;
/// Looks at the node when the action starts and answers how to change it from there.
using Plan = std::function<Change(SceneNode&)>;

// Runs its plan at each start, not when the action is built, so the starting values are those of
// that moment and a repeated moveBy goes on from where the last round ended.
class Tween final : public ActionStep {
public:
    Tween(float seconds, Plan plan) : _fSeconds(std::max(seconds, 0.f)), _funcPlan(std::move(plan)) {}

    double duration() const override { return _fSeconds; }
    void start(SceneNode& node) override { _funcChange = _funcPlan(node); }

    void apply(ActionRun& run, double elapsed, bool finished) override {
        // Exactly 1 at the end, whatever an ease made of `elapsed`, and for a duration of 0, by
        // which nothing can be divided. In between, an overshooting ease may give values below 0
        // or above 1.
        _funcChange(run.node, finished || _fSeconds == 0 ? 1 : static_cast<float>(elapsed / _fSeconds));
    }

private:
    double _fSeconds;
    Plan _funcPlan;
    Change _funcChange;
};

class Instant final : public ActionStep {
public:
    explicit Instant(std::function<void(SceneNode&)> effect) : _funcEffect(std::move(effect)) {}

    double duration() const override { return 0; }
    void start(SceneNode&) override { _bDone = false; }

    void apply(ActionRun& run, double, bool) override {
        // As the last step of an eased Sequence this may be applied on several frames before the
        // end; the effect happens on the first only. start clears the mark, so each round of a
        // repeat has its effect again.
        if (!std::exchange(_bDone, true)) _funcEffect(run.node);
    }

private:
    std::function<void(SceneNode&)> _funcEffect;
    bool _bDone = false;
};

Action planned(float seconds, Plan plan) { return std::make_unique<Tween>(seconds, std::move(plan)); }

Action instant(std::function<void(SceneNode&)> effect) { return std::make_unique<Instant>(std::move(effect)); }

/// Moves by differences, so that several moves on one node add up.
Change moving(Vec2 from, Vec2 to) {
    return [from, to, reached = from](SceneNode& node, float progress) mutable {
        const Vec2 next = progress == 1 ? to : lerp(from, to, progress);
        // Whatever separates the node from `reached` was added by others and is kept. Moving x
        // from 0 to 10, at progress 0.5 a node that another move has pushed from 0 to 3 goes to 5
        // + (3 - 0) = 8.
        node.setPosition(next + (node.getPosition() - reached));
        reached = next;
    };
}

// Sets the scale outright, unlike moving: of two scalings at once, the one applied last in a frame
// wins.
Change scaling(const SceneNode& node, Vec2 to) {
    return [from = Vec2{node.getScaleX(), node.getScaleY()}, to](SceneNode& target, float progress) {
        target.setScale(std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress));
    };
}

Change turning(const SceneNode& node, float degrees) {
    return [from = node.getRotation(), degrees](SceneNode& target, float progress) {
        target.setRotation(from + degrees * progress);
    };
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return planned(seconds, [=](SceneNode& node) { return moving(node.getPosition(), position); });
}

Action moveBy(float seconds, Vec2 offset) {
    return planned(seconds, [=](SceneNode& node) { return moving(node.getPosition(), node.getPosition() + offset); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return planned(seconds, [=](SceneNode& node) { return scaling(node, {scaleX, scaleY}); });
}

Action rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees the difference of -340
    // becomes 20, so the node turns on to 370, the same angle as 10.
    return planned(seconds,
                   [=](SceneNode& node) { return turning(node, std::remainder(degrees - node.getRotation(), 360.f)); });
}

Action rotateBy(float seconds, float degrees) {
    return planned(seconds, [=](SceneNode& node) { return turning(node, degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return planned(seconds, [=](SceneNode& node) -> Change {
        return [=, from = node.getOpacity()](SceneNode& target, float progress) {
            // Halfway from 255 to 0 is 127.5, which rounds to 128.
            target.setOpacity(static_cast<int>(std::lround(from + (opacity - from) * progress)));
        };
    });
}

// Begins at the opacity that the node has at the start, so one already at 255 shows no change.
Action fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Color color) {
    return planned(seconds, [=](SceneNode& node) -> Change {
        return [=, from = node.getColor()](SceneNode& target, float t) { target.setColor(lerp(from, color, t)); };
    });
}

Action tween(float seconds, std::function<void(float)> apply) {
    // Each start copies `apply`, so state that the function holds by value begins afresh in each
    // round.
    return planned(seconds, [=](SceneNode&) -> Change { return [=](SceneNode&, float progress) { apply(progress); }; });
}

Action delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](SceneNode&) {
        if (callback) callback();
    });
}

Action show() {
    return instant([](SceneNode& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](SceneNode& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](SceneNode& node) { node.removeFromParent(); });
}

Action after(float seconds, std::function<void()> callback) {
    // The call runs on the frame in which the delay ends, since Sequence moves on within one
    // apply.
    return sequence(delay(seconds), call(std::move(callback)));
}

}  // namespace qm::act
