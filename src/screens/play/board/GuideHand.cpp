/*
 * Moves a hand over the tiles of an answer that is still to be found, and draws the stroke along
 * with it. The steps run from kOff through kRequested, kMoving and kFinishing back to kOff, and
 * guideOperate() acts on the present one each frame. The hand's actions only change the counters
 * and the step; the stroke itself is touched from trace() and interrupt().
 */
#include "screens/play/board/GuideHand.h"

#include <utility>

#include "base/Log.h"
#include "screens/play/answer/AnswerArea.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/board/Stroke.h"

namespace qm {
namespace {

// As the anchor, it puts the fingertip, not the picture's middle, on the tile.
constexpr Vec2 kFingertip{0.096f, 0.97f};
constexpr float kFadeSeconds = 0.2f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kRestSeconds = 0.5f;

}  // namespace

GuideHand::GuideHand(const DesktopLayer& board, Stroke& stroke)
    : Sprite("CommonRes1/hand.png"), _tBoard(board), _tStroke(stroke) {
    setName("Sprite_hand");
    setAnchorPoint(kFingertip);
    setVisible(false);
}

void GuideHand::request() {
    if (_kGuideStep == Step::kOff) _kGuideStep = Step::kRequested;
}

void GuideHand::interrupt() {
    // When the hand is off, the stroke may be a finger's and must not be cleared.
    if (std::exchange(_kGuideStep, Step::kOff) == Step::kOff) return;
    stopAllActions();
    runAction(act::sequence(act::fadeOut(kFadeSeconds), act::hide()));
    _tStroke.clearAllIndexInQueue(CheckResult::kIdle);
}

void GuideHand::guideOperate() {
    switch (_kGuideStep) {
        case Step::kOff: return;
        case Step::kRequested: return start();
        case Step::kMoving: return trace();
        case Step::kFinishing: return interrupt();
    }
}

// Catches up on all tiles reached since the last frame, so a slow frame skips none.
void GuideHand::trace() {
    while (_nJoined < _nReached) _tStroke.doOnTouchMoved(_tWay[_nJoined++]);
    _tStroke.refreshLine(getPosition());
}

void GuideHand::start() {
    const std::vector<Vec2> way = _tBoard.getWayOf(_tBoard.getAnswerNode()->getAnswerFromLeft().value_or(""));
    if (way.empty()) return cclog(" no answer tip!!");

    // It is on the first tile from the start, which the stroke joins at the first trace.
    _nReached = 1;
    _nJoined = 0;
    std::vector<Action> steps;
    steps.push_back(act::fadeIn(kFadeSeconds));
    // The first tile needs no move. A word of four tiles takes 0.2 + 3 × 0.5 + 0.5 = 2.2 seconds.
    for (std::size_t next = 1; next < way.size(); ++next) {
        steps.push_back(act::moveTo(kMoveSeconds, way[next]));
        steps.push_back(act::call([this] { ++_nReached; }));
    }
    // Only sets the step: interrupt() stops all actions, so it is left to the next guideOperate()
    // and not called from within this one.
    steps.push_back(act::after(kRestSeconds, [this] { _kGuideStep = Step::kFinishing; }));

    _tWay = way;
    setPosition(way.front());
    setOpacity(0);
    setVisible(true);
    // A fade-out still running from an earlier interrupt would hide the hand again.
    stopAllActions();
    runAction(act::sequence(std::move(steps)));
    _kGuideStep = Step::kMoving;
}

}  // namespace qm
