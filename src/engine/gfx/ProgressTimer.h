#pragma once

#include "engine/gfx/Sprite.h"

namespace qm {

/// A sprite of which only a sector shows, swept clockwise from twelve o'clock. Animate it with act::tween.
class ProgressTimer : public Sprite {
public:
    using Sprite::Sprite;

    /// From 0, where it starts, to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return _fPercentage; }
    /// Sweeps counter-clockwise.
    void setReverseDirection(bool reverse) { _bReverse = reverse; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float _fPercentage = 0;
    bool _bReverse = false;
};

}  // namespace qm
