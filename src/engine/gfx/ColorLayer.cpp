/*
 * Fills its content rectangle with the node's colour, sized to the window unless told otherwise.
 */
#include "engine/gfx/ColorLayer.h"

#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"

namespace qm {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, getWinSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
    setContentSize(size);
    setColor(color);
    // The alpha is handed on separately, as the node's opacity.
    setOpacity(color.a);
    setCascadeOpacityEnabled(false);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) { renderer.fillRect(getContentRect(), state); }

}  // namespace qm
