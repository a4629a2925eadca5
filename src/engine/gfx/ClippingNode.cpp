/*
 * Draws the children through a rectangle or a stencil's mask, chosen anew at each draw.
 */
#include "engine/gfx/ClippingNode.h"

#include "engine/gfx/Renderer.h"

namespace qm {

Sprite* ClippingNode::setStencil(const std::string& frameName) {
    // Weak does not own the old stencil, so it must be taken out of the tree here.
    if (_pStencil) _pStencil->removeFromParent();
    _pStencil = add<Sprite>(frameName);
    _pStencil->setVisible(false);
    return _pStencil.get();
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& state) {
    const auto content = [&] { SceneNode::drawTree(renderer, state); };
    if (!_bEnabled) return content();
    if (!_pStencil) return renderer.drawClipped(state.transform.apply(_tRect.value_or(getContentRect())), content);

    const SpriteFrame& stencil = _pStencil->getSpriteFrame();
    // An empty stencil has no shape: nothing shows, or everything when inverted.
    if (!stencil) return _bInverted ? content() : void();
    // The mask follows the stencil's own transform, so moving the sprite moves the opening.
    renderer.drawMasked(
        {SpriteFrame::whole(stencil.texture->getMask(stencil.area, _fAlphaThreshold)), _pStencil->getContentRect(),
         state.transform * _pStencil->getNodeToParentTransform(), _bInverted},
        content);
}

}  // namespace qm
