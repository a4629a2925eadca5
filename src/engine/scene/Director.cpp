/*
 * Runs the scene tree frame by frame and hands touches and wheel turns to its nodes. step lets
 * busy nodes act and tick, then emits its signals and, if asked, clears the scene for a restart.
 * beginTouch asks listeners from the top down and records who claims the touch; handleTouch sends
 * the later phases to those alone.
 */
#include "engine/scene/Director.h"

#include <algorithm>

namespace qm {

Director::Director(Size frameSize) : _tFrameSize(frameSize), _tWinSize(frameSize) {
    _pScene->setName("Scene");
    _pScene->enterTree();
}

Director::~Director() = default;

void Director::setDesignResolutionSize(Size designSize, ResolutionPolicy policy) {
    _tWinSize = designSize;
    if (policy == ResolutionPolicy::kFixedWidth) {
        // With a design width of 640 on a frame of 1080 x 1920, 1137.8 rounds up to 1138.
        _tWinSize.height = std::ceil(designSize.width * _tFrameSize.height / _tFrameSize.width);
    }
}

template <class Predicate>
void Director::collect(SceneNode& node, Predicate wanted, std::vector<SceneNode*>& found) {
    // Relies on _tChildren being sorted by z-order: children below 0 come first, then the node,
    // then the rest.
    auto child = node._tChildren.begin();
    for (; child != node._tChildren.end() && (*child)->_nZOrder < 0; ++child) collect(**child, wanted, found);
    if (wanted(node)) found.push_back(&node);
    for (; child != node._tChildren.end(); ++child) collect(**child, wanted, found);
}

bool Director::collectBusy(SceneNode& node, std::vector<SceneNode*>& found) {
    // False spares the walk through an idle subtree. The flag is rewritten below from what was
    // found, so whatever makes a node busy must set it again up to the root, or step passes the
    // node by.
    if (!node._bMaybeBusy) return false;
    bool any = false;
    auto child = node._tChildren.begin();
    for (; child != node._tChildren.end() && (*child)->_nZOrder < 0; ++child) any |= collectBusy(**child, found);
    if (node._bTicking || node.hasRunningActions()) {
        found.push_back(&node);
        any = true;
    }
    for (; child != node._tChildren.end(); ++child) any |= collectBusy(**child, found);
    node._bMaybeBusy = any;
    return any;
}

void Director::step(float dt) {
    _fRunSeconds += dt;
    dt *= _fTimeScale;
    ++_nFrameCount;

    std::vector<SceneNode*> busy;
    // The list is fixed before anything runs. A callback may take a node out of the scene, hence
    // _bRunning is asked before its actions and again before its tick.
    collectBusy(*_pScene, busy);
    for (SceneNode* node : busy) {
        if (node->_bRunning) node->_tActions.step(dt, _nFrameCount);
        if (node->_bRunning && node->_bTicking) node->tick(dt);
    }
    updated.emit(dt);

    if (_bRestartRequested) {
        clearScene();
        sceneRestarted.emit();
    }
    frameEnded.emit();
    // Swapped out first, so that anything added during the destruction lands in a fresh list, not
    // in the one being cleared.
    std::exchange(_tRemoved, {}).clear();
}

void Director::clearScene() {
    _bClearing = true;
    clearChildren(*_pScene);
    _bClearing = false;
    // Reset last, so a restart asked for by an exit hook during the clearing is dropped.
    _bRestartRequested = false;
}

void Director::clearChildren(SceneNode& parent) {
    // Exit hooks may add nodes of their own, so this goes on until only the kept ones are left.
    const auto isLeftOver = [&](const SceneNode& node) { return &node != &parent && !node._bKeptOnRestart; };
    for (std::vector<SceneNode*> nodes;; nodes.clear()) {
        collect(
            parent,
            [&](const SceneNode& node) {
                // Picks the topmost nodes to go, directly under `parent` or under a kept node;
                // deeper ones leave with them. isLeftOver comes first, so that the parent of
                // `parent` itself is not looked at.
                return isLeftOver(node) && (node._pParent == &parent || node._pParent->_bKeptOnRestart);
            },
            nodes);
        if (nodes.empty()) break;
        for (SceneNode* node : nodes) node->removeFromParent();
    }
    parent.stopAllActions();
    for (const auto& kept : parent._tChildren) kept->stopAllActions();
}

std::vector<SceneNode*> Director::listenersFromTop() const {
    std::vector<SceneNode*> nodes;
    collect(
        *_pScene, [](const SceneNode& node) { return node._pListener != nullptr; }, nodes);
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

void Director::beginTouch() {
    for (SceneNode* node : listenersFromTop()) {
        const TouchListener& listener = *node->_pListener;
        if (!node->_bRunning || !listener.enabled || !listener.onBegan) continue;
        // A refusal leaves the touch to the listeners below; only a claim can swallow it.
        if (const auto onBegan = listener.onBegan; !onBegan(_tTouch)) continue;
        _tTouchClaims.emplace_back(node);
        if (listener.swallow) return;
    }
}

void Director::handleTouch(TouchPhase phase, Vec2 location) {
    if (phase == TouchPhase::kBegan) {
        // There is one touch at a time: whoever still holds the last one hears a cancel first.
        handleTouch(TouchPhase::kCancelled, _tTouch.location);
        _tTouch = {location, location, location};
        touchBegan.emit(location);
        beginTouch();
        return;
    }

    _tTouch.previous = std::exchange(_tTouch.location, location);
    // An end or a cancel empties the claims before the handlers run, so a touch begun inside one
    // does not reach them twice. Moves use a copy, as the claims must last.
    const auto claims = phase == TouchPhase::kMoved ? _tTouchClaims : std::exchange(_tTouchClaims, {});
    for (const Weak<SceneNode>& node : claims) {
        if (!node || !node->_bRunning) continue;
        const TouchListener& listener = *node->_pListener;
        // A listener switched off in mid-touch hears no more moves, and its release as a cancel.
        if (phase == TouchPhase::kMoved && !listener.enabled) continue;
        const bool released = phase == TouchPhase::kEnded && listener.enabled;
        const auto handler = phase == TouchPhase::kMoved ? listener.onMoved
                             : released                  ? listener.onEnded
                                                         : listener.onCancelled;
        if (handler) handler(_tTouch);
    }
}

void Director::handleWheel(Vec2 location, float notches) {
    for (SceneNode* node : listenersFromTop()) {
        const TouchListener& listener = *node->_pListener;
        if (node->_bRunning && listener.enabled && listener.onWheel && listener.onWheel(location, notches)) return;
    }
}

}  // namespace qm
