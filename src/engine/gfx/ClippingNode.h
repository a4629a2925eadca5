#pragma once

#include <optional>
#include <string>

#include "engine/gfx/Sprite.h"

namespace qm {

/// Shows its children only within a rectangle, or within the shape of a stencil picture. Touches are not clipped.
class ClippingNode : public SceneNode {
public:
    /// Clips to its content rectangle until it is given another, or a stencil.
    ClippingNode() = default;
    explicit ClippingNode(Rect rect) : _tRect(rect) {}

    /// In the node's own space. Under rotation, the upright box around it counts.
    void setClippingRect(Rect rect) { _tRect = rect; }
    void setClippingEnabled(bool enabled) { _bEnabled = enabled; }

    /// The stencil is a hidden child, centred on the origin: move, scale or animate it like any sprite.
    Sprite* setStencil(const std::string& frameName);
    Sprite* getStencil() const { return _pStencil.get(); }
    /// The stencil's shape is where its alpha (0 to 1) is above this.
    void setAlphaThreshold(float threshold) { _fAlphaThreshold = threshold; }
    /// Shows the children everywhere but in the stencil's shape.
    void setInverted(bool inverted) { _bInverted = inverted; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    std::optional<Rect> _tRect;
    Weak<Sprite> _pStencil;
    float _fAlphaThreshold = 0.5f;
    bool _bInverted = false;
    bool _bEnabled = true;
};

}  // namespace qm
