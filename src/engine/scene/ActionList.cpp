/*
 * Keeps a node's running actions and advances them once a frame. add notes the current frame so
 * that step can leave a new action until the next one. step walks a copy of the list, because
 * callbacks may add or stop actions meanwhile; stopping therefore both erases an entry and sets
 * its flag, which the copy still shows.
 */
#include "engine/scene/ActionList.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace qm {

struct ActionList::Running {
    ActionRun run;
    Action action;
    int tag;
    long addedInFrame;
    double elapsed = 0;
    bool started = false;
};

template <class Predicate>
void ActionList::stopIf(Predicate predicate) {
    std::erase_if(_tRunning, [&](const auto& running) { return running->run.stopped |= predicate(*running); });
}

void ActionList::add(SceneNode& node, Action action, int tag) {
    const long frame = Director::getInstance().getFrameCount();
    _tRunning.push_back(std::make_shared<Running>(Running{{node}, std::move(action), tag, frame}));
}

void ActionList::stopAll() {
    stopIf([](const Running&) { return true; });
}

void ActionList::stop(int tag) {
    stopIf([tag](const Running& running) { return running.tag == tag; });
}

bool ActionList::has(int tag) const {
    return std::any_of(_tRunning.begin(), _tRunning.end(), [tag](const auto& running) { return running->tag == tag; });
}

void ActionList::step(float dt, long frame) {
    const auto snapshot = _tRunning;
    for (const auto& running : snapshot) {
        if (running->run.stopped || running->addedInFrame == frame) continue;
        if (!std::exchange(running->started, true)) running->action->start(running->run.node);
        running->elapsed += dt;
        const double duration = running->action->duration();
        const bool finished = hasElapsed(running->elapsed, duration);
        // The last call gets the exact duration, so the end state does not depend on the frame
        // rate.
        running->action->apply(running->run, finished ? duration : running->elapsed, finished);
        // Erased after apply, so has still finds the tag inside the action's last callback.
        if (finished) std::erase(_tRunning, running);
    }
}

}  // namespace qm
