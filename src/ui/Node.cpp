/*
 * Carries a node from set-up to clean-up. dispose takes the sheets, routes the touches and then
 * calls the overridable steps in a fixed order, with the arguments read before the layout exists.
 * onExit undoes this once, and _bCleanedUp tells the destructor whether the sheets are still held.
 * The touch handlers measure how far a finger has strayed, which isDragging reads.
 */
#include "ui/Node.h"

#include "ui/EventManager.h"
#include "ui/ResManager.h"
#include "ui/UIManager.h"
#include "ui/state/StateMachine.h"

namespace qm {

Node::Node() = default;

Node::Node(std::string name)
    : _strName(std::move(name)), _strPicName(_strName + "ViewRes"), _strCsbFileName(_strName + "View") {}

Node::~Node() {
    // One that never entered the scene still holds its sheets.
    if (!_bCleanedUp && ResManager::exists()) ResManager::getInstance().removeFramesAndTextures(_strPicName);
}

void Node::dispose(const Args& args) {
    // A name given in the constructor stays, and initData may still set another.
    if (getName().empty()) setName(_strName);
    ResManager::getInstance().addFramesAndTextures(_strPicName);
    // The screen is drawn within a frame or two, and builds itself meanwhile.
    ResManager::getInstance().prefetch(_strPicName);
    routeTouches();
    initTouchEvent(args);
    initData(args);
    initCsb(args);
    placeLayout();
    initCsbInterface(args);
    appear();
    initView(args);
    initContrl(args);
}

void Node::routeTouches() {
    TouchListener& listener = touchListener();
    listener.onBegan = [this](const Touch& touch) { return onTouchBegin(touch); };
    listener.onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener.onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener.onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    // Read at the time of the event, because a dialog sets swallow only later, in placeLayout.
    listener.onWheel = [this](Vec2, float) { return touchListener().swallow; };
}

void Node::initCsb(const Args&) {
    if (_strCsbFileName.empty()) return;
    const std::string file = _strCsbFileName + ".csb";
    // A layout built ahead is taken if there is one; otherwise the file is loaded now.
    std::unique_ptr<LayoutNode> built = UIManager::exists() ? UIManager::getInstance().takeBuiltAhead(file) : nullptr;
    _pLayout = addChild(built ? std::move(built) : loadLayout(file));
    // The timeline has been looping since the layout was loaded, so one built ahead must be put
    // back to its first frame.
    _pLayout->getTimeline().gotoFrameAndPlay(0, true);
}

void Node::update(float dt) {
    if (_pStateMachineGroup) _pStateMachineGroup->procAllStateMachines(dt);
}

void Node::onExit() {
    // The flag is set before anything else runs, so a second exit, even one caused by onClose,
    // does nothing.
    if (std::exchange(_bCleanedUp, true)) return;
    onClose();
    if (_pStateMachineGroup) _pStateMachineGroup->onExitAllStateMachines();
    // The layout goes with the children, so nothing after this may use layout() or the binder's
    // widgets.
    removeAllChildren();
    EventManager::getInstance().removeEventListenersByHostObj(*this);
    ResManager::getInstance().removeFramesAndTextures(_strPicName);
}

bool Node::onTouchBegin(const Touch& touch) {
    _posTouchBegin = touch.location;
    _fTouchMoveDis = 0;
    return true;
}

// The straight distance from the start, not the path: from (100, 100) to (109, 112) is 15, which
// is still a tap. A finger that comes back counts as a tap again.
void Node::onTouchMoved(const Touch& touch) { _fTouchMoveDis = _posTouchBegin.distanceTo(touch.location); }

void Node::onTouchEnded(const Touch&) {
    _posTouchBegin = {};
    _fTouchMoveDis = 0;
}

void Node::listenTo(const std::string& evtName, Callback callBackFunc) {
    EventManager::getInstance().addEventListener(evtName, *this, std::move(callBackFunc));
}

StateMachineGroup& Node::stateMachineGroup() {
    // Made on first use; update and onExit skip a node that has none.
    if (!_pStateMachineGroup) _pStateMachineGroup = std::make_unique<StateMachineGroup>();
    return *_pStateMachineGroup;
}

}  // namespace qm
