/*
 * Runs a session's build one step or slice per call, keeping the position and the arguments
 * between calls.
 */
#include "flow/SessionCreator.h"

#include "ui/ResManager.h"

namespace qm {

void SessionCreator::prefetchSheets() const {
    for (const std::string& family : _tPrefetched) ResManager::getInstance().prefetch(family);
}

float SessionCreator::executeCreateOperation() {
    const std::size_t count = _tCreateOperationFuncs.size();
    if (_nCurCreateOperationStep < count && _tCreateOperationFuncs[_nCurCreateOperationStep](_tArgs)) {
        ++_nCurCreateOperationStep;
    }
    // With four steps the answers are 25, 50, 75 and 100; an unfinished slice repeats the last
    // figure.
    if (_nCurCreateOperationStep < count) return 100.f * _nCurCreateOperationStep / count;
    _nCurCreateOperationStep = 0;
    _tArgs = {};
    return 100;
}

}  // namespace qm
