// The actions that are made of other actions.

#include <algorithm>
#include <limits>

#include "engine/scene/Action.h"
#include "engine/scene/ActionList.h"

namespace qm::act {
namespace {

constexpr int kForever = std::numeric_limits<int>::max();

/// Runs its steps one after the other, `rounds` times over.
class Sequence final : public ActionStep {
public:
    Sequence(std::vector<Action> steps, int rounds) : _tSteps(std::move(steps)), _nRounds(rounds) {
        for (const Action& step : _tSteps) _fRoundSeconds += step->duration();
    }

    double duration() const override {
        return _nRounds == kForever ? std::numeric_limits<double>::infinity() : _fRoundSeconds * _nRounds;
    }

    // Only the cursor goes back here; each step is started in apply when its turn comes, so a move
    // notes where the step before it left the node.
    void start(SceneNode&) override { _tCursor = {}; }

    void apply(ActionRun& run, double elapsed, bool finished) override {
        // One call may pass several steps. With steps of 0.1 and 0.2 s and `elapsed` at 0.15, the
        // first is applied at its full 0.1 and closed, and the second starts and gets 0.05. When
        // `finished`, all that remains is run to its end, unless a callback stops the action.
        while (_tCursor.round < _nRounds && !_tSteps.empty() && !run.stopped) {
            ActionStep& step = *_tSteps[_tCursor.index];
            if (!std::exchange(_tCursor.started, true)) step.start(run.node);

            // The very last step stays open until the end, so that an overshooting ease can come back.
            const bool isLast = _tCursor.index + 1 == _tSteps.size() && _tCursor.round + 1 == _nRounds;
            const double local = elapsed - _tCursor.offset;
            const bool over = finished || (!isLast && hasElapsed(local, step.duration()));
            step.apply(run, over ? step.duration() : local, over);
            if (!over) return;
            moveOn(step.duration());
            // An endless round that takes no time runs once a frame.
            if (_tCursor.index == 0 && _fRoundSeconds == 0 && _nRounds == kForever) return;
        }
    }

private:
    struct Cursor {
        std::size_t index = 0;
        int round = 0;
        double offset = 0;
        bool started = false;
    };

    // Adding the step's own length, not the time at which it was seen to be over, keeps the time
    // left over for the next step. Endless rounds are not counted, so `round` cannot overflow.
    void moveOn(double seconds) {
        _tCursor.offset += seconds;
        _tCursor.started = false;
        _tCursor.index = (_tCursor.index + 1) % _tSteps.size();
        if (_tCursor.index == 0 && _nRounds != kForever) ++_tCursor.round;
    }

    std::vector<Action> _tSteps;
    int _nRounds;
    double _fRoundSeconds = 0;
    Cursor _tCursor;
};

// Starts its steps together and lasts as long as the longest.
class Parallel final : public ActionStep {
public:
    explicit Parallel(std::vector<Action> steps) : _tSteps(std::move(steps)) {
        for (const Action& step : _tSteps) _fSeconds = std::max(_fSeconds, step->duration());
    }

    double duration() const override { return _fSeconds; }

    void start(SceneNode& node) override {
        _tOver.assign(_tSteps.size(), false);
        for (const Action& step : _tSteps) step->start(node);
    }

    void apply(ActionRun& run, double elapsed, bool finished) override {
        for (std::size_t index = 0; index < _tSteps.size() && !run.stopped; ++index) {
            if (_tOver[index]) continue;
            const double seconds = _tSteps[index]->duration();
            // A shorter step closes at its own end and is skipped from then on: of 0.2 and 0.5 s,
            // at 0.3 the first gets its final 0.2 and the second 0.3. The longest stay open until
            // `finished`, as an overshooting ease may still bring `elapsed` back.
            const bool over = finished || (seconds < _fSeconds && hasElapsed(elapsed, seconds));
            _tOver[index] = over;
            _tSteps[index]->apply(run, over ? seconds : elapsed, over);
        }
    }

private:
    std::vector<Action> _tSteps;
    std::vector<bool> _tOver;
    double _fSeconds = 0;
};

// Bends the time that the inner step sees, not its length: 0.5 s into 2 s is a progress of 0.25,
// and where the curve answers 0.1 the step is brought to 0.2 s.
class Eased final : public ActionStep {
public:
    Eased(Ease curve, Action step, float parameter) : _kCurve(curve), _pStep(std::move(step)), _fParameter(parameter) {}

    double duration() const override { return _pStep->duration(); }
    void start(SceneNode& node) override { _pStep->start(node); }

    void apply(ActionRun& run, double elapsed, bool finished) override {
        const double seconds = duration();
        // A step of no length or of endless length has no progress to bend, so it gets the plain
        // time.
        if (seconds > 0 && std::isfinite(seconds)) {
            elapsed = seconds * applyEase(_kCurve, static_cast<float>(elapsed / seconds), _fParameter);
        }
        _pStep->apply(run, elapsed, finished);
    }

private:
    Ease _kCurve;
    Action _pStep;
    float _fParameter;
};

}  // namespace

Action sequence(std::vector<Action> steps) { return std::make_unique<Sequence>(std::move(steps), 1); }

Action parallel(std::vector<Action> steps) { return std::make_unique<Parallel>(std::move(steps)); }

// A negative count becomes 0, and then nothing runs.
Action repeat(Action step, int times) {
    return std::make_unique<Sequence>(listOf(std::move(step)), std::max(times, 0));
}

Action repeatForever(Action step) { return repeat(std::move(step), kForever); }

Action ease(Ease curve, Action step, float parameter) {
    return std::make_unique<Eased>(curve, std::move(step), parameter);
}

}  // namespace qm::act
