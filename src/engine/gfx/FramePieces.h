#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/gfx/Texture.h"

namespace qm {

struct Ink;

/// Triangles in a texture's pixels, from its top left.
struct Mesh {
    std::vector<Vec2> corners;
    std::vector<int> indices;

    bool empty() const { return indices.empty(); }
};

/// A large frame, cut into the pieces where it shows, so that its clear parts are not drawn. Pieces that meet do so
/// corner to corner, so that however the frame is turned, no pixel along a seam is drawn twice or left out.
struct FramePieces {
    /// Every piece.
    Mesh all;
    /// Where the frame is opaque in a band of rows across its whole width: there it hides what lies beneath. Only when
    /// the band is a large share of the frame.
    std::optional<Rect> opaqueBand;
    /// Every piece but that band.
    Mesh beside;
};

/// The pieces of the frame's area, from the ink of its texture; none when they would leave out too little to be worth
/// more than one quad.
std::optional<FramePieces> cutIntoPieces(const Ink& ink, PixelRect area);

}  // namespace qm
