#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "base/Value.h"

namespace qm {

/// The steps that build one kind of session. They run one a frame, so that no frame makes all of its screens; a step in
/// slices runs on each frame until it is done.
class SessionCreator : public Owner {
public:
    virtual ~SessionCreator() = default;

    /// Runs when the session is left.
    virtual void clearCache() {}
    /// Runs every frame while the session is current.
    virtual void update(float dt) {}

    void setArgs(Args args) { _tArgs = std::move(args); }
    /// Begins to decode the sheets that its screens draw first, as the session is requested, so that they are ready
    /// when those screens are built a few frames later.
    void prefetchSheets() const;
    /// Runs the next step, or its next slice, and answers how far the build is, in percent: exactly 100 after the last.
    float executeCreateOperation();

protected:
    /// A step gets the arguments that the session was requested with.
    using Step = std::function<void(const Args&)>;
    void addStep(Step step) {
        _tCreateOperationFuncs.push_back([step = std::move(step)](const Args& args) {
            step(args);
            return true;
        });
    }
    /// Answers whether it is done.
    using Slice = std::function<bool(const Args&)>;
    void addStepInSlices(Slice slice) { _tCreateOperationFuncs.push_back(std::move(slice)); }
    /// Families of sheets, by prefix.
    void addSheetsToPrefetch(std::vector<std::string> families) { _tPrefetched = std::move(families); }

private:
    std::vector<std::string> _tPrefetched;
    std::vector<Slice> _tCreateOperationFuncs;
    std::size_t _nCurCreateOperationStep = 0;
    Args _tArgs;
};

}  // namespace qm
