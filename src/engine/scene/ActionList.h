#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Action.h"

namespace qm {

inline constexpr int kNoTag = -1;

/// Whether a time has reached a duration. Sixtieths of a second do not add up exactly, hence the allowance.
constexpr bool hasElapsed(double elapsed, double duration) { return elapsed + 1e-5 >= duration; }

/// The running actions of one node. Any of their callbacks may add to it or stop it.
class ActionList {
public:
    void add(SceneNode& node, Action action, int tag);
    void stopAll();
    void stop(int tag);
    bool has(int tag) const;
    bool empty() const { return _tRunning.empty(); }

    /// Advances the actions that were added before `frame` began.
    void step(float dt, long frame);

private:
    struct Running;

    template <class Predicate>
    void stopIf(Predicate predicate);

    std::vector<std::shared_ptr<Running>> _tRunning;
};

}  // namespace qm
