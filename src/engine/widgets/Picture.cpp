/*
 * Looks a frame up by name and draws it over a box, plain or as a nine-slice.
 */
#include "engine/widgets/Picture.h"

#include "engine/gfx/NineSlice.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteFrameCache.h"

namespace qm {

void Picture::load(const std::string& name) {
    _tFrame = name.empty() ? SpriteFrame{} : SpriteFrameCache::getInstance().getSpriteFrame(name);
    _strName = name;
}

void Picture::draw(Renderer& renderer, const DrawState& state, const Rect& box) const {
    if (empty()) return;
    if (!_tFrame.insets) return renderer.drawFrame(_tFrame, box, state);
    // The nine-slice is given a size but no position, so the box's corner goes into the transform
    // instead.
    const DrawState atCorner{state.transform * Affine{.tx = box.x, .ty = box.y}, state.color};
    drawNineSlice(renderer, _tFrame, *_tFrame.insets, box.size(), atCorner);
}

}  // namespace qm
