#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneNode.h"

namespace qm {

class NineSlice;

/// A frame that a widget draws as part of itself. It is no child, so removeAllChildren leaves it be.
class Picture {
public:
    Picture();
    ~Picture();

    /// A frame name or an image file; empty for none.
    void load(const std::string& name);
    const std::string& getName() const { return _strName; }
    bool empty() const { return _strName.empty(); }
    Size getNaturalSize() const { return _tNaturalSize; }

    /// Stretched over `box`, as a nine-slice when the frame has insets.
    void draw(Renderer& renderer, const DrawState& state, const Rect& box);

private:
    std::unique_ptr<NineSlice> _pSlices;
    std::string _strName;
    Size _tNaturalSize;
};

}  // namespace qm
