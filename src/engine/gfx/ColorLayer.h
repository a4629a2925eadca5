#pragma once

#include "engine/scene/SceneNode.h"

namespace qm {

/// A plain rectangle of the node's colour and opacity, anchored at its bottom left. Its opacity does not reach its
/// children.
class ColorLayer : public SceneNode {
public:
    /// As large as the window. The colour's alpha becomes the opacity.
    explicit ColorLayer(Color color = kBlack.withAlpha(0));
    ColorLayer(Color color, Size size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace qm
