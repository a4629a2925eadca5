/*
 * Keeps a named frame and draws it over the node's content rectangle, with any mirroring folded
 * into the transform at draw time.
 */
#include "engine/gfx/Sprite.h"

#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteFrameCache.h"

namespace qm {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

// Qualified because an override in a derived class cannot run during construction.
Sprite::Sprite(const std::string& name) : Sprite() { Sprite::setSpriteFrame(name); }

void Sprite::setSpriteFrame(const std::string& name) {
    _strFrameName = name;
    _tFrame = name.empty() ? SpriteFrame{} : SpriteFrameCache::getInstance().getSpriteFrame(name);
    setContentSize(_tFrame.size);
}

DrawState Sprite::flipped(const DrawState& state) const {
    if (!_bFlippedX && !_bFlippedY) return state;
    const Size size = getContentSize();
    // Negating x and then adding the width keeps the picture in its own rectangle: at width 100, x
    // = 30 lands on 70.
    const Affine mirror{_bFlippedX ? -1.f : 1.f,     0, 0, _bFlippedY ? -1.f : 1.f, _bFlippedX ? size.width : 0,
                        _bFlippedY ? size.height : 0};
    return {state.transform * mirror, state.color};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawFrame(_tFrame, getContentRect(), flipped(state), _bAdditive ? Blend::kAdditive : Blend::kNormal);
}

}  // namespace qm
