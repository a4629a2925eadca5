#pragma once

#include <string>

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/SceneNode.h"

namespace qm {

/// A frame that a widget draws as part of itself. It is no child, so removeAllChildren leaves it be.
class Picture {
public:
    /// A frame name or an image file; empty for none.
    void load(const std::string& name);
    const std::string& getName() const { return _strName; }
    bool empty() const { return !_tFrame; }
    Size getNaturalSize() const { return _tFrame.size; }
    /// The width of the borders that do not stretch; 0 for a plain frame.
    float getBorderWidth() const { return _tFrame.insets ? _tFrame.insets->left + _tFrame.insets->right : 0; }

    /// Stretched over `box`, as a nine-slice when the frame has insets.
    void draw(Renderer& renderer, const DrawState& state, const Rect& box) const;

private:
    SpriteFrame _tFrame;
    std::string _strName;
};

}  // namespace qm
