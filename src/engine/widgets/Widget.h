#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneNode.h"

namespace qm {

/// Base of the nodes that can take touches. Widgets are anchored at their centre.
///
/// A touch reaches a widget that is touchable, while it and all its ancestors are visible and enabled, and only where
/// no ancestor clips it away. A listener may remove the widget.
class Widget : public SceneNode {
public:
    Widget();

    /// Hears every phase: kEnded is a release inside; a release outside, or a scroll that takes over, is kCancelled.
    /// Replaces the listener before it, and makes the widget touchable.
    void addTouchEventListener(std::function<void(TouchPhase)> listener);
    /// Runs on a release inside. Replaces the handler before it, and makes the widget touchable.
    void onClick(std::function<void()> handler);
    /// The touch in progress, or the last one.
    const Touch& getTouch() const { return _tTouch; }

    /// A disabled widget is dimmed, and neither it nor its children take touches.
    void setEnabled(bool enabled) { _bEnabled = _bBright = enabled; }
    bool isEnabled() const { return _bEnabled; }
    /// Whether the widget itself takes touches; its look and its children are not affected.
    void setTouchEnabled(bool touchable);
    bool isTouchEnabled() const { return _bTouchable; }
    /// The look alone: a widget that is not bright is dimmed, with its children.
    void setBright(bool bright) { _bBright = bright; }
    bool isBright() const { return _bBright; }
    /// Whether a touch that the widget takes is kept from what lies below; on by default.
    void setSwallowTouches(bool swallow) { _bSwallow = swallow; }
    /// Takes touches in at least this area around its centre.
    void setHitSize(Size size) { _tHitSize = size; }

    /// Whether a finger is down on the widget, and still inside it.
    bool isPressed() const { return _bTracking && _bInside; }
    /// Ends the touch in progress with kCancelled; the rest of it is ignored.
    void cancelTouch();
    /// Whether a touch at this world point would reach the widget, if nothing covered it.
    bool acceptsTouchAt(Vec2 location) const;

    virtual bool isClippingEnabled() const { return false; }

protected:
    /// The widget's own response to a phase, ahead of the listeners.
    virtual void onTouch(TouchPhase phase) {}
    /// Offered each phase of a touch that this widget or a descendant holds. Answers true to take the touch over: the
    /// holder's press is cancelled, and the remaining phases still arrive here.
    virtual bool interceptTouch(TouchPhase phase, const Touch& touch) { return false; }
    virtual bool isDimmed() const { return !_bBright; }

    void onExit() override;
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    bool beginTouch(const Touch& touch);
    void continueTouch(TouchPhase phase, const Touch& touch);
    bool offerToInterceptors(TouchPhase phase, const Touch& touch);
    void notify(TouchPhase phase);

    std::function<void(TouchPhase)> _funcTouch;
    std::function<void()> _funcClick;
    Touch _tTouch;
    Size _tHitSize;
    bool _bEnabled = true;
    bool _bTouchable = false;
    bool _bBright = true;
    bool _bSwallow = true;
    /// The touch is ours, although its press may have been cancelled.
    bool _bHolding = false;
    bool _bTracking = false;
    bool _bInside = false;
};

}  // namespace qm
