/*
 * Scrolls a container along one axis by finger, wheel or call, with _fOffset running from 0 at the
 * left or top to getMaxOffset. A touch is held, becomes a drag once it goes far enough along the
 * axis, and on release settles into coasting or a glide back inside. The wheel and scrollToOffset
 * use the same glide. All of them move the content through setOffset, which tells the scroll
 * listener, while setMotion decides whether tick runs.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace qm {
namespace {

// Speeds are in points a second; a friction is the rate at which speed decays, per second.
constexpr float kFriction = 3;
constexpr float kEdgeFriction = 30;
constexpr float kRestingSpeed = 20;
constexpr float kMaxSpeed = 6000;
/// A touch that stops content moving faster than this presses nothing.
constexpr float kCatchSpeed = 200;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedResponse = 30;
/// The share of the finger's way that the content goes beyond its ends.
constexpr float kOverscrollGive = 0.35f;
constexpr float kBounceSeconds = 0.3f;
constexpr float kWheelStep = 110;
constexpr float kWheelSeconds = 0.15f;

}  // namespace

ScrollView::ScrollView() : _pInner(add<SceneNode>()) {
    setClippingEnabled(true);
    setTouchEnabled(true);
    touchListener().onWheel = [this](Vec2 location, float notches) {
        if (!acceptsTouchAt(location)) return false;
        // During a drag the wheel is still claimed but moves nothing.
        if (_kMotion != Motion::kDragged) turnWheel(notches);
        return true;
    };
}

void ScrollView::setInnerContainerSize(Size size) {
    _tWantedSize = size;
    fitContent();
}

void ScrollView::setContentSize(Size size) {
    Panel::setContentSize(size);
    fitContent();
}

void ScrollView::setHorizontal(bool horizontal) {
    _bHorizontal = horizontal;
    fitContent();
}

void ScrollView::fitContent() {
    const Size view = getContentSize();
    // The wanted size is kept apart, so content that grew with the view can shrink back to it.
    // Being at least as large as the view, the content never has a negative getMaxOffset.
    _pInner->setContentSize({std::max(view.width, _tWantedSize.width), std::max(view.height, _tWantedSize.height)});
    _tGlide.to = clampOffset(_tGlide.to);
    setOffset(clampOffset(_fOffset));
}

float ScrollView::getMaxOffset() const {
    const Size view = getContentSize();
    const Size content = getInnerContainerSize();
    return _bHorizontal ? content.width - view.width : content.height - view.height;
}

float ScrollView::clampOffset(float offset) const { return offset > 0 ? std::min(offset, getMaxOffset()) : 0; }

void ScrollView::setOffset(float offset) {
    const float topAligned = getContentSize().height - getInnerContainerSize().height;
    // Set even when the offset is unchanged, since a resize moves the top. With a view of 300 and
    // content of 1000, y runs from -700 at offset 0 to 0 at offset 700.
    _pInner->setPosition(_bHorizontal ? Vec2{-offset, topAligned} : Vec2{0, topAligned + offset});
    if (std::exchange(_fOffset, offset) == offset) return;
    if (const auto listener = _funcScrolled) listener();
}

void ScrollView::setMotion(Motion motion) {
    _kMotion = motion;
    setTicking(motion != Motion::kResting && motion != Motion::kHeld);
}

void ScrollView::scrollToOffset(float offset, float seconds) {
    _tGlide = {_fOffset, clampOffset(offset), seconds};
    const bool eased = seconds > 0 && _tGlide.from != _tGlide.to;
    // The motion changes before the offset does, so a scroll listener that starts another scroll
    // is not overruled.
    setMotion(eased ? Motion::kGliding : Motion::kResting);
    if (!eased) setOffset(_tGlide.to);
}

bool ScrollView::interceptTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::kBegan) return isTouchEnabled() && grab(touch.location);
    if (phase == TouchPhase::kMoved) {
        drag(touch);
    } else {
        letGo();
    }
    return isTouchEnabled() && touch.location.distanceTo(touch.start) > kDragThreshold;
}

bool ScrollView::grab(Vec2 location) {
    // Must be worked out before the speed and motion are reset below.
    const bool caught = _kMotion == Motion::kCoasting && std::abs(_fVelocity) > kCatchSpeed;
    _tFinger = convertToNodeSpace(location);
    _fVelocity = _fDraggedThisFrame = 0;
    setMotion(Motion::kHeld);
    return caught;
}

void ScrollView::drag(const Touch& touch) {
    if (_kMotion == Motion::kHeld) {
        // A drag across the axis is left to a scroll view around or inside this one.
        const Vec2 way = touch.location - touch.start;
        if (way.length() <= kDragThreshold || (std::abs(way.x) > std::abs(way.y)) != _bHorizontal) return;
        setMotion(Motion::kDragged);
    }
    if (_kMotion != Motion::kDragged) return;

    const Vec2 finger = convertToNodeSpace(touch.location);
    // While the touch is only held, _tFinger stays where it began, so the first step of a drag
    // makes up the whole way so far.
    const float step = alongAxis(finger - std::exchange(_tFinger, finger));
    _fDraggedThisFrame += step;

    // Where the content would be if its ends did not resist.
    const float unresisted = clampOffset(_fOffset) + (_fOffset - clampOffset(_fOffset)) / kOverscrollGive + step;
    const float inside = clampOffset(unresisted);
    // With a maximum of 500 and an offset of 535, the finger is 100 beyond; a step of 20 makes
    // that 120 and the offset 542.
    setOffset(_bBounce && getMaxOffset() > 0 ? inside + (unresisted - inside) * kOverscrollGive : inside);
}

void ScrollView::letGo() {
    // A glide begun during the touch, for instance by scrollToOffset, is left to run.
    if (_kMotion == Motion::kHeld || _kMotion == Motion::kDragged)
        settle(std::clamp(_fVelocity, -kMaxSpeed, kMaxSpeed));
}

void ScrollView::settle(float velocity) {
    if (_fOffset != clampOffset(_fOffset) || getMaxOffset() == 0) return scrollToOffset(_fOffset, kBounceSeconds);
    _fVelocity = velocity;
    setMotion(Motion::kCoasting);
}

void ScrollView::turnWheel(float notches) {
    // Counts on from the goal of a running glide, so quick notches add up: two notches down from
    // 500 aim at 610, then 720.
    scrollToOffset((_kMotion == Motion::kGliding ? _tGlide.to : _fOffset) - notches * kWheelStep, kWheelSeconds);
}

void ScrollView::tick(float dt) {
    if (dt <= 0) return;
    if (_kMotion == Motion::kDragged) {
        const float measured = std::exchange(_fDraggedThisFrame, 0) / dt;
        // Blends towards the latest speed, so a finger that rests before release throws nothing
        // far. At 60 frames a second about half the difference is made up each tick.
        _fVelocity += (measured - _fVelocity) * std::min(1.f, kSpeedResponse * dt);
    } else if (_kMotion == Motion::kCoasting) {
        coast(dt);
    } else {
        glide(dt);
    }
}

void ScrollView::coast(float dt) {
    const float ahead = _fOffset + _fVelocity * dt;
    const bool beyond = ahead != clampOffset(ahead);
    // The exponential makes the slowing independent of the frame rate: inside the ends, 1000
    // points a second fall to about 50 after one second.
    _fVelocity *= std::exp(-(beyond ? kEdgeFriction : kFriction) * dt);
    if (beyond && !_bBounce) return scrollToOffset(ahead);
    // Inside the ends this simply comes to rest; beyond them it glides back to the nearer end.
    if (std::abs(_fVelocity) < kRestingSpeed) return scrollToOffset(_fOffset, kBounceSeconds);
    setOffset(_fOffset + _fVelocity * dt);
}

void ScrollView::glide(float dt) {
    _tGlide.elapsed += dt;
    if (hasElapsed(_tGlide.elapsed, _tGlide.seconds)) return scrollToOffset(_tGlide.to);
    setOffset(std::lerp(_tGlide.from, _tGlide.to, applyEase(Ease::kCubicOut, _tGlide.elapsed / _tGlide.seconds)));
}

}  // namespace qm
