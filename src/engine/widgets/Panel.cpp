#include "engine/widgets/Panel.h"

#include "engine/gfx/Renderer.h"

namespace qm {

void Panel::draw(Renderer& renderer, const DrawState& state) {
    if (_tFill.a > 0) renderer.fillRect(getContentRect(), {state.transform, state.color * _tFill});
    _tBackground.draw(renderer, state, getContentRect());
}

void Panel::drawTree(Renderer& renderer, const DrawState& state) {
    if (!_bClipping) return Widget::drawTree(renderer, state);
    renderer.drawClipped(state.transform.apply(getContentRect()), [&] { Widget::drawTree(renderer, state); });
}

}  // namespace qm
