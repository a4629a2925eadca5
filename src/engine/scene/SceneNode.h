#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Touch.h"

namespace qm {

class Renderer;

/// What a node is drawn with, its ancestors counted in.
struct DrawState {
    Affine transform;
    /// The tint, with the opacity as its alpha.
    Color color;
};

/// A node of the scene graph.
///
/// A parent owns its children and may keep plain pointers to the descendants that stay for as long as it does;
/// everyone else holds a Weak. A node may be removed inside any callback, its own included: its weak handles empty at
/// once, but its memory stays until the frame ends.
class SceneNode : public Owner {
public:
    SceneNode();
    virtual ~SceneNode();

    // The tree. Children are drawn by z-order, then in the order they were added; those below 0 behind their parent.

    template <class T>
    T* addChild(std::unique_ptr<T> child, int zOrder = 0) {
        T* added = child.get();
        adopt(std::move(child), zOrder);
        return added;
    }

    /// Constructs a child at z-order 0.
    template <class T, class... A>
    T* add(A&&... arguments) {
        return addChild(std::make_unique<T>(std::forward<A>(arguments)...));
    }

    void removeFromParent();
    void removeAllChildren();
    /// Leaves the parent but stays alive, actions included, to be added elsewhere.
    std::unique_ptr<SceneNode> detach();

    SceneNode* getParent() const { return _pParent; }
    /// A copy, in drawing order, so that the caller may change the tree while walking it.
    std::vector<SceneNode*> getChildren() const;
    std::size_t getChildrenCount() const { return _tChildren.size(); }
    SceneNode* getChildByName(std::string_view name) const;
    SceneNode* getChildByTag(int tag) const;

    /// The descendant of that name, or null: direct children first, then each child's subtree in turn by the same
    /// rule. In a path "a/b", b is looked for below a.
    SceneNode* findDescendant(std::string_view path) const;

    /// The descendant that a layout must have; never null. A missing one is a fault, and a hidden blank stands in.
    template <class T = SceneNode>
    T* find(std::string_view path) {
        if (T* found = dynamic_cast<T*>(findDescendant(path))) return found;
        reportMissing(path);
        T* standIn = add<T>();
        standIn->setVisible(false);
        return standIn;
    }

    const std::string& getName() const { return _strNodeName; }
    void setName(std::string name) { _strNodeName = std::move(name); }
    int getTag() const { return _nTag; }
    void setTag(int tag) { _nTag = tag; }
    int getLocalZOrder() const { return _nZOrder; }
    void setLocalZOrder(int zOrder);

    // Placement. The position is that of the anchor point in the parent's space, whose origin is the bottom left
    // corner of the parent's content.

    Vec2 getPosition() const { return _tPosition; }
    void setPosition(Vec2 position) { _tPosition = position; }
    void setPositionX(float x) { _tPosition.x = x; }
    void setPositionY(float y) { _tPosition.y = y; }
    void moveBy(Vec2 offset) { _tPosition += offset; }
    Vec2 getAnchorPoint() const { return _tAnchor; }
    void setAnchorPoint(Vec2 anchor) { _tAnchor = anchor; }
    Size getContentSize() const { return _tContentSize; }
    virtual void setContentSize(Size size) { _tContentSize = size; }
    float getScale() const { return _tScale.x; }
    float getScaleX() const { return _tScale.x; }
    float getScaleY() const { return _tScale.y; }
    void setScale(float scale) { _tScale = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { _tScale = {scaleX, scaleY}; }
    /// Degrees, clockwise.
    float getRotation() const { return _fRotation; }
    void setRotation(float degrees) { _fRotation = degrees; }

    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
    /// Where the anchor point is in the world.
    Vec2 getWorldPosition() const;
    /// The content's rectangle in the parent's space.
    Rect getBoundingBox() const { return getNodeToParentTransform().apply(getContentRect()); }
    Rect getWorldBoundingBox() const { return getNodeToWorldTransform().apply(getContentRect()); }
    Rect getContentRect() const { return {0, 0, _tContentSize.width, _tContentSize.height}; }

    // Appearance. Opacity reaches the children unless switched off; the tint only when switched on.

    bool isVisible() const { return _bVisible; }
    void setVisible(bool visible) { _bVisible = visible; }
    bool isVisibleWithAncestors() const;
    int getOpacity() const { return _tColor.a; }
    void setOpacity(int opacity);
    Color getColor() const { return _tColor.withAlpha(255); }
    /// Sets the tint; the opacity stays.
    void setColor(Color color) { _tColor = color.withAlpha(_tColor.a); }
    void setCascadeOpacityEnabled(bool enabled) { _bCascadeOpacity = enabled; }
    void setCascadeColorEnabled(bool enabled) { _bCascadeColor = enabled; }

    /// Draws the node and its children, unless it is hidden.
    void visit(Renderer& renderer, const DrawState& parent);

    // Actions advance only while the node is in the running scene, from the frame after they were started.

    void runAction(Action action, int tag = kNoTag);
    void stopAllActions() { _tActions.stopAll(); }
    void stopActionByTag(int tag) { _tActions.stop(tag); }
    bool hasAction(int tag) const { return _tActions.has(tag); }
    bool hasRunningActions() const { return !_tActions.empty(); }

    /// The node's listener, made on first use. It hears touches while the node is in the running scene.
    TouchListener& touchListener();

    bool isRunning() const { return _bRunning; }
    /// Spares a child of the scene when that restarts; it loses its own children and actions all the same.
    void setKeptOnRestart(bool kept) { _bKeptOnRestart = kept; }

protected:
    /// On entering and leaving the running scene; a parent's hook runs before those of its children.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Once a frame while in the running scene, for nodes that asked with setTicking.
    virtual void tick(float dt) {}
    void setTicking(bool ticking);

    /// Draws the node's own content.
    virtual void draw(Renderer& renderer, const DrawState& state) {}
    /// Draws the children behind, the content, and the children in front. A clipping node wraps this.
    virtual void drawTree(Renderer& renderer, const DrawState& state);
    /// In place of drawTree while the node is shown but faded out wholly, so that nothing of it or its children shows.
    virtual void drawFadedOut(Renderer& renderer, const DrawState& state) {}

private:
    friend class Director;

    void adopt(std::unique_ptr<SceneNode> child, int zOrder);
    void insertSorted(std::unique_ptr<SceneNode> child);
    std::unique_ptr<SceneNode> release(SceneNode& child);
    void enterTree();
    void exitTree();
    void retireTree();
    void reportMissing(std::string_view path) const;
    void markMaybeBusy();

    SceneNode* _pParent = nullptr;
    std::vector<std::unique_ptr<SceneNode>> _tChildren;
    std::string _strNodeName;
    int _nTag = kNoTag;
    int _nZOrder = 0;

    Vec2 _tPosition;
    Vec2 _tAnchor;
    Vec2 _tScale{1, 1};
    Size _tContentSize;
    float _fRotation = 0;
    Color _tColor;

    ActionList _tActions;
    std::unique_ptr<TouchListener> _pListener;

    bool _bVisible = true;
    bool _bCascadeOpacity = true;
    bool _bCascadeColor = false;
    bool _bRunning = false;
    bool _bTicking = false;
    bool _bLeaving = false;
    bool _bKeptOnRestart = false;
    /// This node or one below it may tick or have actions. It is never false while one does, so that the frame can
    /// pass over the rest of the tree; the frame clears it where it finds none.
    bool _bMaybeBusy = false;
};

}  // namespace qm
