/*
 * Draws a picture with a title over it and eases a zoom in and out as the button is pressed. A
 * touch only starts the ticking; tick moves _fPress towards the pressed state and stops once it is
 * there, and drawTree turns it into a scale.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

namespace qm {
namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kTitleFontSize = 36;
/// On either side, as a share of the button's shorter side, since that is what its corners are rounded by.
constexpr float kTitleMargin = 0.2f;

}  // namespace

Button::Button() {
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
    _tTitle.setFormat({.font = kTitleFont, .fontSize = kTitleFontSize, .wrap = false, .shrinkToFit = true});
}

Button::Button(const std::string& frame) : Button() { loadTexture(frame); }

void Button::setTitleSize(Size size) {
    _tTitleSize = size;
    fitTitle();
}

void Button::setContentSize(Size size) {
    ImageView::setContentSize(size);
    fitTitle();
}

void Button::fitTitle() {
    const Size size = getContentSize();
    // A button of 200 by 60 has a margin of 12, which leaves the title 176 by 60.
    const float margin = kTitleMargin * std::min(size.width, size.height);
    _tTitle.setDimensions(_tTitleSize == Size{} ? Size{size.width - 2 * margin, size.height} : _tTitleSize);
}

void Button::onExit() {
    ImageView::onExit();
    _fPress = 0;
}

void Button::onTouch(TouchPhase) { setTicking(true); }

void Button::tick(float dt) {
    const float goal = isPressed() ? 1 : 0;
    // The clamp keeps the step from passing the goal: at 0.02 seconds a tick, a press goes 0, 0.4,
    // 0.8, 1.
    _fPress += std::clamp(goal - _fPress, -dt / kPressSeconds, dt / kPressSeconds);
    setTicking(_fPress != goal);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    const Picture* other = !isBright() ? &_tDisabled : isPressed() ? &_tPressed : nullptr;
    if (other && !other->empty()) {
        other->draw(renderer, state, getContentRect());
    } else {
        ImageView::draw(renderer, state);
    }
    _tTitle.setPosition(getContentSize().center() + _tTitleOffset);
    _tTitle.visit(renderer, state);
}

void Button::drawTree(Renderer& renderer, const DrawState& state) {
    const float zoom = 1 + _fZoomScale * _fPress;
    // Keeps the centre in place: at a zoom of 0.94, a width of 100 is drawn from 3 to 97.
    const Vec2 shift = getContentSize().center() * (1 - zoom);
    ImageView::drawTree(renderer, {state.transform * Affine{zoom, 0, 0, zoom, shift.x, shift.y}, state.color});
}

}  // namespace qm
