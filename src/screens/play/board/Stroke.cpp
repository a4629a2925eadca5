/*
 * Keeps the queue of joined tiles and turns finger positions into changes of tiles, lines and
 * strip. A touch begins the queue, each move joins tiles or takes the last one back and then
 * redraws the live line, and clearAllIndexInQueue hands out the result. One index names both a
 * tile and its line, so the two lists must stay in the same order.
 */
#include "screens/play/board/Stroke.h"

#include <algorithm>
#include <utility>

#include "screens/play/board/BezierNode.h"
#include "screens/play/board/LetterNode.h"
#include "screens/play/board/LineNode.h"
#include "screens/play/board/PreviewNode.h"
#include "ui/state/StateMachine.h"

namespace qm {
namespace {

namespace kLetter = kType::kState::kLetter;
namespace kLine = kType::kState::kLine;

int letterStateAfter(CheckResult result) {
    // A word that is neither new nor wrong, such as one found before, sends its tiles straight
    // back to rest.
    if (isNewWord(result)) return kLetter::kCorrect;
    return result == CheckResult::kError ? kLetter::kError : kLetter::kIdle;
}

/// A tile at rest, or still showing the last result, may begin a stroke; one that flies in, is joined or vanishes may
/// not.
bool mayBegin(const LetterNode& tile) {
    const StateMachine& machine = tile.getStateMachine();
    return machine.isState(kLetter::kIdle) || machine.isState(kLetter::kCorrect) || machine.isState(kLetter::kError);
}

}  // namespace

// Expects an empty stroke, since the tile is added to the end of the queue.
bool Stroke::doOnTouchBegin(Vec2 location) {
    const auto first = std::ranges::find_if(_tLetterNodes, [&](const LetterNode* tile) {
        return mayBegin(*tile) && tile->getTouchRect().contains(location);
    });
    if (first == _tLetterNodes.end()) return false;
    addNewIndexInQueue(first - _tLetterNodes.begin());
    return true;
}

void Stroke::doOnTouchMoved(Vec2 location) {
    for (std::size_t index = 0; index < _tLetterNodes.size(); ++index) {
        if (!_tLetterNodes[index]->getTouchRect().contains(location)) continue;
        if (isIndexExistInQueue(index)) {
            // With 0, 3, 5 joined, a finger on 3 takes 5 back. While it stays on 3 nothing more
            // happens, because 3 is now the last and the one before it is 0.
            if (isLastIndexInQueue(index)) cancelCurIndexInQueue();
            break;
        }
        addNewIndexInQueue(index);
    }
    refreshLine(location);
}

void Stroke::clearAllIndexInQueue(CheckResult result) {
    // The queue is emptied before the first tile changes state, so whatever asks during the reset
    // finds the stroke ended.
    for (const std::size_t index : std::exchange(_tIndexQueue, {})) resetLettersAndLines(index, result);
    _tPreviewNode.removeAllLetters(result);
}

bool Stroke::isIndexExistInQueue(std::size_t index) const { return std::ranges::count(_tIndexQueue, index) > 0; }

bool Stroke::isLastIndexInQueue(std::size_t index) const {
    return _tIndexQueue.size() > 1 && _tIndexQueue.end()[-2] == index;
}

void Stroke::addNewIndexInQueue(std::size_t index) {
    LetterNode& tile = *_tLetterNodes[index];
    // Comes first because it settles the tile, and the position read below must be the settled
    // one.
    tile.getStateMachine().toState(kLetter::kConnect);
    // The segment before keeps the bend that it has now, so that must not depend on where the finger came in.
    refreshLine(tile.getPosition());
    // The queue still ends with the previous tile here, so this has to run before the push.
    if (!isEmpty()) _tLineNodes[_tIndexQueue.back()]->connectTo(tile);
    _tIndexQueue.push_back(index);
    // Where the stroke crosses itself, the later segment lies on top.
    _tLineNodes[index]->setLocalZOrder(static_cast<int>(_tIndexQueue.size()));
    _tPreviewNode.addLetter(tile.getValue());
}

// The line of the tile that is now last still points at the removed one until refreshLine makes it
// live.
void Stroke::cancelCurIndexInQueue() {
    resetLettersAndLines(_tIndexQueue.back(), CheckResult::kIdle);
    _tIndexQueue.pop_back();
    _tPreviewNode.removeEndLetter();
}

void Stroke::resetLettersAndLines(std::size_t index, CheckResult result) {
    _tLetterNodes[index]->getStateMachine().toState(letterStateAfter(result));
    _tLineNodes[index]->getStateMachine().toState(kLine::kIdle);
}

void Stroke::refreshLine(Vec2 finger) {
    if (isEmpty()) return;
    LineNode& live = *_tLineNodes[_tIndexQueue.back()];
    live.getStateMachine().toState(kLine::kOperate);
    live.doOnTouchMoved(finger);
    // With 0 and 3 joined, the line of 3 runs to the finger and the line of 0 bends toward it.
    if (_tIndexQueue.size() > 1) _tLineNodes[_tIndexQueue.end()[-2]]->getBezierNode().bendToward(finger);
}

}  // namespace qm
