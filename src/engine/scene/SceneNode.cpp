/*
 * Keeps the scene tree: ownership, lookup, transforms and drawing. Adding a child to a running
 * parent sends the whole subtree through its enter hooks, and detaching runs the exit hooks before
 * the link is cut. Removal also retires the subtree and hands its memory to the Director. Hooks
 * may change the tree, so walks that call them go over a copy of the children and check the parent
 * again.
 */
#include "engine/scene/SceneNode.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Director.h"

namespace qm {

SceneNode::SceneNode() = default;

SceneNode::~SceneNode() = default;

void SceneNode::adopt(std::unique_ptr<SceneNode> child, int zOrder) {
    // Taken before the move below, which leaves `child` empty.
    SceneNode& added = *child;
    added._pParent = this;
    added._nZOrder = zOrder;
    insertSorted(std::move(child));
    // A subtree may arrive with actions or ticking nodes, and its new ancestors have to be marked
    // for the frame to reach them.
    if (added._bMaybeBusy) markMaybeBusy();
    // Must come before entering: enterTree turns back at a retired node, so nothing added to a
    // dead parent starts running.
    if (!isAlive()) added.retireTree();
    if (_bRunning) added.enterTree();
}

void SceneNode::insertSorted(std::unique_ptr<SceneNode> child) {
    // The upper bound lands after equal values, which keeps the order of adding: a new 0 among 0,
    // 0, 1 goes to index 2.
    const auto place = std::upper_bound(_tChildren.begin(), _tChildren.end(), child->_nZOrder,
                                        [](int zOrder, const auto& other) { return zOrder < other->_nZOrder; });
    _tChildren.insert(place, std::move(child));
}

std::unique_ptr<SceneNode> SceneNode::release(SceneNode& child) {
    // `child` must be in the list, since the result is dereferenced unchecked.
    const auto place =
        std::find_if(_tChildren.begin(), _tChildren.end(), [&](const auto& other) { return other.get() == &child; });
    std::unique_ptr<SceneNode> released = std::move(*place);
    _tChildren.erase(place);
    return released;
}

std::unique_ptr<SceneNode> SceneNode::detach() {
    // An exit hook may ask for the removal that is already under way.
    if (!_pParent || std::exchange(_bLeaving, true)) return nullptr;
    // Runs while the parent link still stands, so exit hooks can look up the tree.
    exitTree();
    _bLeaving = false;
    // Clears the link first, then lets the old parent give up its ownership to the caller.
    return std::exchange(_pParent, nullptr)->release(*this);
}

void SceneNode::removeFromParent() {
    std::unique_ptr<SceneNode> self = detach();
    // Empty when there is no parent or when a removal is already under way further up the call
    // stack.
    if (!self) return;
    retireTree();
    Director::getInstance().destroyLater(std::move(self));
}

void SceneNode::removeAllChildren() {
    for (SceneNode* child : getChildren()) {
        // An exit hook of one child may have removed or moved a sibling that is still in the copy.
        if (child->_pParent == this) child->removeFromParent();
    }
}

void SceneNode::enterTree() {
    if (!isAlive() || std::exchange(_bRunning, true)) return;
    onEnter();
    for (SceneNode* child : getChildren()) {
        // onEnter, or a child entered earlier, may have taken this node out again; the remaining
        // children then must not enter.
        if (_bRunning && child->_pParent == this) child->enterTree();
    }
}

void SceneNode::exitTree() {
    // The flag is cleared before the hook, and a node that never entered gets no onExit, though
    // its children are still walked.
    if (std::exchange(_bRunning, false)) onExit();
    for (SceneNode* child : getChildren()) {
        if (child->_pParent == this) child->exitTree();
    }
}

void SceneNode::retireTree() {
    // Retiring first makes runAction refuse new actions from here on.
    retire();
    stopAllActions();
    for (const auto& child : _tChildren) child->retireTree();
}

std::vector<SceneNode*> SceneNode::getChildren() const {
    std::vector<SceneNode*> children;
    children.reserve(_tChildren.size());
    for (const auto& child : _tChildren) children.push_back(child.get());
    return children;
}

SceneNode* SceneNode::getChildByName(std::string_view name) const {
    for (const auto& child : _tChildren) {
        if (child->_strNodeName == name) return child.get();
    }
    return nullptr;
}

SceneNode* SceneNode::getChildByTag(int tag) const {
    for (const auto& child : _tChildren) {
        if (child->_nTag == tag) return child.get();
    }
    return nullptr;
}

SceneNode* SceneNode::findDescendant(std::string_view path) const {
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        // Only the first match for the leading name is followed: if two nodes are called "a" and
        // just the second has a "b", "a/b" gives null.
        const SceneNode* first = findDescendant(path.substr(0, slash));
        return first ? first->findDescendant(path.substr(slash + 1)) : nullptr;
    }
    if (SceneNode* child = getChildByName(path)) return child;
    for (const auto& child : _tChildren) {
        if (SceneNode* found = child->findDescendant(path)) return found;
    }
    return nullptr;
}

void SceneNode::reportMissing(std::string_view path) const {
    // Called after a failed cast, so a node found by this second search must have the wrong type.
    reportFault("widget \"{}\" below \"{}\" is {}", path, _strNodeName,
                findDescendant(path) ? "of another kind" : "missing");
}

void SceneNode::setLocalZOrder(int zOrder) {
    _nZOrder = zOrder;
    // Lifts the node out and sorts it in again without exit or enter hooks. It lands after
    // siblings of equal z-order, even if the value did not change.
    if (_pParent) _pParent->insertSorted(_pParent->release(*this));
}

Affine SceneNode::getNodeToParentTransform() const {
    const float cosine = _fRotation == 0 ? 1 : std::cos(toRadians(_fRotation));
    // The sine enters `b` negated because rotation is clockwise while y grows upwards: at 90
    // degrees (1, 0) maps to (0, -1).
    const float sine = _fRotation == 0 ? 0 : std::sin(toRadians(_fRotation));
    Affine transform{cosine * _tScale.x, -sine * _tScale.x, sine * _tScale.y, cosine * _tScale.y};
    const Vec2 anchor = transform.apply(Vec2{_tAnchor.x * _tContentSize.width, _tAnchor.y * _tContentSize.height});
    // Shifts the origin so that the anchor lands on the position: a 40 by 20 node anchored at
    // (0.5, 0.5) and placed at (100, 100) gets the translation (80, 90).
    transform.tx = _tPosition.x - anchor.x;
    transform.ty = _tPosition.y - anchor.y;
    return transform;
}

Affine SceneNode::getNodeToWorldTransform() const {
    return _pParent ? _pParent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 SceneNode::getWorldPosition() const { return _pParent ? _pParent->convertToWorldSpace(_tPosition) : _tPosition; }

bool SceneNode::isVisibleWithAncestors() const {
    return _bVisible && (!_pParent || _pParent->isVisibleWithAncestors());
}

// Without the clamp the cast to a byte would wrap, turning 300 into 44.
void SceneNode::setOpacity(int opacity) { _tColor = _tColor.withAlpha(std::clamp(opacity, 0, 255)); }

void SceneNode::visit(Renderer& renderer, const DrawState& parent) {
    if (!_bVisible) return;
    const DrawState state{parent.transform * getNodeToParentTransform(), parent.color * _tColor};
    // A node with alpha 0 whose opacity does not cascade still goes to drawTree, because its
    // children may be visible.
    if (state.color.a > 0 || !_bCascadeOpacity) {
        drawTree(renderer, state);
    } else {
        drawFadedOut(renderer, state);
    }
}

void SceneNode::drawTree(Renderer& renderer, const DrawState& state) {
    const Color tint = _bCascadeColor ? state.color : kWhite;
    // Tint and opacity are passed on independently; whichever does not cascade is replaced by its
    // neutral value, white or 255.
    const DrawState inherited{state.transform, tint.withAlpha(_bCascadeOpacity ? state.color.a : 255)};
    auto child = _tChildren.begin();
    // The list is sorted, so this stops at the first child at 0 or above, and the last loop
    // resumes there. The iterators are live: drawing must not add, remove or reorder children.
    for (; child != _tChildren.end() && (*child)->_nZOrder < 0; ++child) (*child)->visit(renderer, inherited);
    if (state.color.a > 0) draw(renderer, state);
    for (; child != _tChildren.end(); ++child) (*child)->visit(renderer, inherited);
}

void SceneNode::runAction(Action action, int tag) {
    if (!isAlive()) return;
    _tActions.add(*this, std::move(action), tag);
    markMaybeBusy();
}

void SceneNode::setTicking(bool ticking) {
    _bTicking = ticking;
    if (ticking) markMaybeBusy();
}

void SceneNode::markMaybeBusy() {
    // A marked node's ancestors are all marked already.
    for (SceneNode* node = this; node && !node->_bMaybeBusy; node = node->_pParent) node->_bMaybeBusy = true;
}

TouchListener& SceneNode::touchListener() {
    if (!_pListener) _pListener = std::make_unique<TouchListener>();
    return *_pListener;
}

}  // namespace qm
