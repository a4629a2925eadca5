/*
 * Stretches a frame over a node while its borders keep their size: four cuts along each axis make
 * a grid of nine cells, drawn in one call. The middle cell may instead go to the renderer as a
 * band of shades, and is then left out of the grid. The sprite class picks the insets and falls
 * back to plain drawing when there are none.
 */
#include "engine/gfx/NineSlice.h"

#include <array>

#include "engine/gfx/Renderer.h"

namespace qm {
namespace {

/// Where the four cuts along one side fall: in the node, and as fractions of the frame.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> fraction;
};

Cuts cutsAlong(float length, float frameLength, float first, float last, float squeeze) {
    // The fractions are not squeezed, so a border too large for the node still shows its whole
    // picture, only smaller.
    return {{0, first * squeeze, length - last * squeeze, length}, {0, first / frameLength, 1 - last / frameLength, 1}};
}

// Borders of 20 and 20 in a length of 30 give 0.75, so both inner cuts fall at 15 and the middle
// vanishes. Borders of 0 give 1, with no division.
float squeezeFor(float length, float borders) { return borders > std::max(length, 0.f) ? length / borders : 1; }

}  // namespace

void drawNineSlice(Renderer& renderer, const SpriteFrame& frame, Insets insets, Size size, const DrawState& state,
                   bool additive) {
    if (!frame || size.width <= 0 || size.height <= 0) return;
    const Cuts across = cutsAlong(size.width, frame.size.width, insets.left, insets.right,
                                  squeezeFor(size.width, insets.left + insets.right));
    const Cuts up = cutsAlong(size.height, frame.size.height, insets.bottom, insets.top,
                              squeezeFor(size.height, insets.bottom + insets.top));

    // The middle, where the frame tells its rows, as a band of shades, which costs no filtering of the picture.
    const Blend blend = additive ? Blend::kAdditive : Blend::kNormal;
    // Fractions count upwards but rows count down from the top: 0.75 of a frame 60 rows high is
    // row 15.
    const auto rowAt = [&frame](float fraction) { return (1 - fraction) * static_cast<float>(frame.area.height); };
    const bool shaded =
        insets == frame.insets && renderer.drawMiddleRows(frame, rowAt(up.fraction[2]), rowAt(up.fraction[1]),
                                                          {across.position[1], up.position[1]},
                                                          {across.position[2], up.position[2]}, state, blend);

    std::array<Vertex, 16> vertices;
    // Nine cells of two triangles each; without the middle 48 are filled, and the span passed on
    // ends there.
    std::array<int, 54> indices;
    auto next = indices.begin();
    for (int i = 0; i < 16; ++i) {
        const int column = i % 4, row = i / 4;
        vertices[i] = {{across.position[column], up.position[row]},
                       frame.uvAt({across.fraction[column], up.fraction[row]})};
        // Each vertex is the lower left corner of a cell, so the last column and row start none;
        // the middle cell starts at vertex 5.
        if (column == 3 || row == 3 || (shaded && column == 1 && row == 1)) continue;
        for (const int offset : {0, 1, 5, 0, 5, 4}) *next++ = i + offset;
    }
    // The frame's own insets bound the middle that its sheet found opaque.
    std::optional<Rect> opaque;
    if (frame.opaqueMiddle && insets == frame.insets && !shaded) {
        opaque = Rect{across.position[1], up.position[1], across.position[2] - across.position[1],
                      up.position[2] - up.position[1]};
    }
    renderer.drawTriangles(frame.texture.get(), vertices, std::span(indices.begin(), next), state, blend, opaque);
}

void NineSlice::setSpriteFrame(const std::string& name) {
    const Size size = getContentSize();
    Sprite::setSpriteFrame(name);
    // Puts back the size the node had before the change, unless it had none yet.
    if (size != Size{}) setContentSize(size);
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    // Insets set on the node take precedence over the frame's own.
    const std::optional<Insets> insets = _tInsets ? _tInsets : getSpriteFrame().insets;
    if (!insets) return Sprite::draw(renderer, state);
    drawNineSlice(renderer, getSpriteFrame(), *insets, getContentSize(), flipped(state), isAdditive());
}

}  // namespace qm
