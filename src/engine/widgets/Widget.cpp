/*
 * Turns raw touches into a widget's press, release and cancel. Once beginTouch() takes a touch,
 * _bHolding marks it as ours until its last phase, while _bTracking marks a press that has not
 * been cancelled. Each phase is offered to the widget and its ancestors before the listeners hear
 * of it, so a container can take the touch over and still follow it to the end.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Color kDimmed{175, 175, 175, 220};

bool containsWorldPoint(const SceneNode& node, const Rect& area, Vec2 location) {
    return area.contains(node.convertToNodeSpace(location));
}

}  // namespace

Widget::Widget() { setAnchorPoint({0.5f, 0.5f}); }

void Widget::addTouchEventListener(std::function<void(TouchPhase)> listener) {
    _funcTouch = std::move(listener);
    setTouchEnabled(true);
}

void Widget::onClick(std::function<void()> handler) {
    _funcClick = std::move(handler);
    setTouchEnabled(true);
}

void Widget::setTouchEnabled(bool touchable) {
    _bTouchable = touchable;
    // The listeners stay connected. acceptsTouchAt() refuses new touches from here on, and the
    // release of a press under way counts as outside.
    if (!touchable) return;
    TouchListener& listener = touchListener();
    listener.onBegan = [this](const Touch& touch) { return beginTouch(touch); };
    listener.onMoved = [this](const Touch& touch) { continueTouch(TouchPhase::kMoved, touch); };
    listener.onEnded = [this](const Touch& touch) { continueTouch(TouchPhase::kEnded, touch); };
    listener.onCancelled = [this](const Touch& touch) { continueTouch(TouchPhase::kCancelled, touch); };
}

bool Widget::acceptsTouchAt(Vec2 location) const {
    if (!_bTouchable || !isVisibleWithAncestors()) return false;
    const Size size = getContentSize();
    // The hit size can only enlarge: a widget of 40 by 40 with a hit size of 60 by 20 reaches 60
    // by 40.
    const Size reach{std::max(size.width, _tHitSize.width), std::max(size.height, _tHitSize.height)};
    if (!containsWorldPoint(*this, Rect::around(size.center(), reach), location)) return false;

    // Starts at the widget itself, so its own clipping also cuts off a larger hit size.
    for (const SceneNode* node = this; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!widget) continue;
        if (!widget->_bEnabled) return false;
        if (widget->isClippingEnabled() && !containsWorldPoint(*node, node->getContentRect(), location)) return false;
    }
    return true;
}

bool Widget::beginTouch(const Touch& touch) {
    if (!acceptsTouchAt(touch.location)) return false;
    _tTouch = touch;
    _bHolding = true;
    // If an ancestor takes the touch at once, no press starts, but the touch is still held so that
    // later phases reach that ancestor.
    if (!offerToInterceptors(TouchPhase::kBegan, touch)) {
        _bTracking = _bInside = true;
        notify(TouchPhase::kBegan);
    }
    touchListener().swallow = _bSwallow;
    return true;
}

void Widget::continueTouch(TouchPhase phase, const Touch& touch) {
    if (!_bHolding) return;
    _tTouch = touch;
    // Cleared before anyone is told of the last phase, so that a listener which removes the widget
    // does not make onExit() send a second cancel.
    _bHolding = phase == TouchPhase::kMoved;
    if (offerToInterceptors(phase, touch)) cancelTouch();
    if (!_bTracking) return;

    _bInside = acceptsTouchAt(touch.location);
    _bTracking = phase == TouchPhase::kMoved;
    notify(phase == TouchPhase::kEnded && !_bInside ? TouchPhase::kCancelled : phase);
}

void Widget::cancelTouch() {
    // The flag falls before the listeners run, so a nested call does nothing.
    if (std::exchange(_bTracking, false)) notify(TouchPhase::kCancelled);
}

bool Widget::offerToInterceptors(TouchPhase phase, const Touch& touch) {
    bool taken = false;
    for (SceneNode* node = this; node; node = node->getParent()) {
        // The |= does not short-circuit: each widget up the tree sees the phase, even after one
        // has taken the touch.
        if (auto* widget = dynamic_cast<Widget*>(node)) taken |= widget->interceptTouch(phase, touch);
    }
    return taken;
}

void Widget::notify(TouchPhase phase) {
    onTouch(phase);
    // Copies, since a listener may replace itself.
    if (const auto listener = _funcTouch; listener && isAlive()) listener(phase);
    // Checked again, since the touch listener may have removed the widget.
    if (const auto handler = _funcClick; handler && isAlive() && phase == TouchPhase::kEnded) handler();
}

void Widget::onExit() {
    _bTracking = false;
    // A scroll view that was dragged by this widget would otherwise wait for the release for ever.
    if (std::exchange(_bHolding, false)) offerToInterceptors(TouchPhase::kCancelled, _tTouch);
}

void Widget::drawTree(Renderer& renderer, const DrawState& state) {
    SceneNode::drawTree(renderer, isDimmed() ? DrawState{state.transform, state.color * kDimmed} : state);
}

}  // namespace qm
