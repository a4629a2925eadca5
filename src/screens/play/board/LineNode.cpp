/*
 * Draws one segment of the stroke as a curve that its state machine steers. Idle clears the curve,
 * operate ties its start to the tile and lets its end follow the finger, and connect fixes its end
 * at the next tile. Stroke drives these changes through connectTo, doOnTouchMoved and the machine
 * itself, while the states reach the curve through their LineNode.
 */
#include "screens/play/board/LineNode.h"

#include "screens/play/Play.h"
#include "screens/play/board/BezierNode.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/board/LetterNode.h"
#include "ui/state/StateMachine.h"

namespace qm {
namespace {

using namespace kType::kState::kLine;

/// The share of a tile's radius that is kept free for its letter.
constexpr float kLetterShare = 0.92f;

class LineState : public State {
public:
    using State::State;

    /// The finger, or the tutorial hand, is there now. Only the live segment follows it.
    virtual void onTouchMoved(Vec2 location) {}

protected:
    LineNode& line() const { return static_cast<LineNode&>(getMaster()); }
    BezierNode& curve() const { return line().getBezierNode(); }

    // A tile with a touch radius of 50 keeps 46 free, so the line starts or ends 46 from its
    // centre.
    float clearance() const { return line().getTile().getTouchRadius() * kLetterShare; }
    void startAtTile() const { curve().setStartPos(line().getTile().getPosition(), clearance()); }
};

struct LineIdleState final : LineState {
    LineIdleState() : LineState(kIdle) {}

    void onEnter(const Args&) override { curve().reset(); }
};

struct LineOperateState final : LineState {
    LineOperateState() : LineState(kOperate) {}

    void onEnter(const Args&) override { startAtTile(); }

    void onTouchMoved(Vec2 location) override {
        // No clearance at this end, so the line reaches right to the finger. A segment that was
        // bent while it was joined becomes straight again when it is live.
        curve().setDesPos(location, 0);
        curve().straighten();
    }
};

/// Argument: endPos {x, y}.
struct LineConnectState final : LineState {
    LineConnectState() : LineState(kConnect) {}

    void onEnter(const Args& args) override {
        // The start is set again because the tile may have moved since the last entry. The bend is
        // left alone here; Stroke sets it afterwards.
        startAtTile();
        curve().setDesPos({args["endPos"]["x"].asFloat(), args["endPos"]["y"].asFloat()}, clearance());
    }
};

struct LineStateMachine final : StateMachine {
    explicit LineStateMachine(LineNode& master) : StateMachine(kType::kStateMachine::kLineStateMachine, master) {
        addState(std::make_unique<LineIdleState>());
        addState(std::make_unique<LineOperateState>());
        addState(std::make_unique<LineConnectState>());
        toState(kIdle);
    }
};

}  // namespace

void LineNode::initView(const Args&) {
    setName("LineNode_" + std::to_string(_tTile.getIndex()));
    _pBezierNode = add<BezierNode>();
    _pBezierNode->setLineInfo(effectiveTheme().LineInfo);
}

void LineNode::initContrl(const Args&) {
    // The group owns the machine, and the line keeps a plain pointer, taken before the move. The
    // curve from initView must exist by now, since the machine starts in kIdle, whose entry resets
    // it.
    auto machine = std::make_unique<LineStateMachine>(*this);
    _pStateMachine = machine.get();
    stateMachineGroup().addStateMachine(std::move(machine));
}

void LineNode::update(float dt) {
    Node::update(dt);
    _pBezierNode->update();
}

void LineNode::connectTo(const LetterNode& next) {
    // This is where the next tile is now, not where it will rest. Stroke puts that tile into
    // kConnect first, which settles it.
    const Vec2 end = next.getPosition();
    _pStateMachine->toState(kConnect, false, {{"endPos", Table{{"x", end.x}, {"y", end.y}}}});
}

void LineNode::doOnTouchMoved(Vec2 location) {
    // The machine holds line states alone.
    static_cast<LineState*>(_pStateMachine->getCurState())->onTouchMoved(location);
}

bool LineNode::onTouchBegin(const Touch&) {
    // On a board that is not playable the touch is turned down and the guide is left running.
    if (!_tTile.getBoard().isPlayable()) return false;
    _tTile.getBoard().interruptGuide();
    return true;
}

}  // namespace qm
