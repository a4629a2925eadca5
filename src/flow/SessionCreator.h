#pragma once

#include <functional>
#include <vector>

#include "base/Owner.h"
#include "base/Value.h"

namespace qm {

/// The steps that build one kind of session. They run one a frame, so that no frame makes all of its screens.
class SessionCreator : public Owner {
public:
    virtual ~SessionCreator() = default;

    /// Runs when the session is left.
    virtual void clearCache() {}
    /// Runs every frame while the session is current.
    virtual void update(float dt) {}

    void setArgs(Args args) { _tArgs = std::move(args); }
    /// Runs the next step and answers how far the build is, in percent: exactly 100 after the last.
    float executeCreateOperation();

protected:
    /// A step gets the arguments that the session was requested with.
    using Step = std::function<void(const Args&)>;
    void addStep(Step step) { _tCreateOperationFuncs.push_back(std::move(step)); }

private:
    std::vector<Step> _tCreateOperationFuncs;
    std::size_t _nCurCreateOperationStep = 0;
    Args _tArgs;
};

}  // namespace qm
