#pragma once

#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"

namespace qm {

/// A rectangle that holds children, with an optional colour and picture behind them. A touchable one blocks what lies
/// below it.
class Panel : public Widget {
public:
    /// With its alpha; transparent by default.
    void setBackGroundColor(Color color) { _tFill = color; }
    void setBackGroundImage(const std::string& name) { _tBackground.load(name); }

    /// While its fill covers the screen but lets it show through, what lies beneath is shown as it was when the fill
    /// first did so, not drawn anew every frame: for a veil that fades in over a scene. A veil that starts faded out
    /// takes the still in that frame, when the frame before is on the canvas still. A panel without a fill holds the
    /// still from the first frame it is asked: for a curtain whose cloth moves over a scene at rest.
    void setStillBeneath(bool still) { _bStillBeneath = still; }

    /// Cuts the children, and their touches, to the panel's rectangle.
    void setClippingEnabled(bool clipping) { _bClipping = clipping; }
    bool isClippingEnabled() const override { return _bClipping; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawTree(Renderer& renderer, const DrawState& state) override;
    void drawFadedOut(Renderer& renderer, const DrawState& state) override;

private:
    Color _tFill{0, 0, 0, 0};
    Picture _tBackground;
    bool _bClipping = false;
    bool _bStillBeneath = false;
};

}  // namespace qm
