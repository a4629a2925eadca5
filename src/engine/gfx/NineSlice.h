#pragma once

#include "engine/gfx/Sprite.h"

namespace qm {

/// A sprite whose borders keep their size while its middle stretches. Borders too large for the content size shrink
/// in proportion. With no insets, given or in the frame, it stretches like any sprite.
class NineSlice : public Sprite {
public:
    NineSlice() = default;
    explicit NineSlice(const std::string& name) : Sprite(name) {}
    NineSlice(const std::string& name, Size size) : Sprite(name) { setContentSize(size); }

    /// Keeps the content size, once there is one.
    void setSpriteFrame(const std::string& name) override;
    /// In place of the frame's own.
    void setInsets(Insets insets) { _tInsets = insets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::optional<Insets> _tInsets;
};

/// Draws a frame as a nine-slice from the origin to `size`.
void drawNineSlice(Renderer& renderer, const SpriteFrame& frame, Insets insets, Size size, const DrawState& state,
                   bool additive = false);

}  // namespace qm
