#include "engine/widgets/Panel.h"

#include "engine/gfx/Renderer.h"

namespace qm {

void Panel::draw(Renderer& renderer, const DrawState& state) {
    const Color fill = state.color * _tFill;
    // An opaque fill lets nothing beneath be drawn anyway.
    const bool veiled =
        _bStillBeneath && fill.a < 255 && renderer.drawBeneathStill(this, getContentRect(), state, fill);
    if (fill.a > 0 && !veiled) renderer.fillRect(getContentRect(), {state.transform, fill});
    _tBackground.draw(renderer, state, getContentRect());
}

// A veil's first frame mostly shows the scene it comes over, which the canvas holds: so the still is cheapest then. A
// frame later the changes that the veil's dialog brings may have sent that frame straight to the window instead.
void Panel::drawFadedOut(Renderer& renderer, const DrawState& state) {
    if (_bStillBeneath) renderer.drawBeneathStill(this, getContentRect(), state);
}

void Panel::drawTree(Renderer& renderer, const DrawState& state) {
    if (!_bClipping) return Widget::drawTree(renderer, state);
    renderer.drawClipped(state.transform.apply(getContentRect()), [&] { Widget::drawTree(renderer, state); });
}

}  // namespace qm
