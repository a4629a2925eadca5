#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/gfx/Texture.h"

namespace qm {

/// The borders of a nine-slice that keep their size, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A row of a picture, in pixels from the frame's top, of one premultiplied colour.
struct GradientRow {
    float y = 0;
    Color color;
};

/// A picture within a texture. A copy keeps the texture alive, whatever becomes of its sheet.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    PixelRect area;
    /// In points.
    Size size;
    std::optional<Insets> insets;
    /// Whether the middle that its insets stretch, as a nine-slice, hides whatever lies beneath it.
    bool opaqueMiddle = false;
    /// A convex polygon, in fractions of the frame from its bottom left, outside which nothing of the picture shows,
    /// however it is filtered; null where the whole frame is drawn.
    std::shared_ptr<const std::vector<Vec2>> outline;
    /// A polygon about the `hub` that holds the picture in fewer pixels than its outline does, as around rays from the
    /// middle, but in more triangles, which fan out from the hub; in the same fractions, and null for most pictures.
    std::shared_ptr<const std::vector<Vec2>> star;
    Vec2 hub;
    /// For a picture each of whose rows is of one colour, as a sky's gradient: some of its rows, between which every
    /// other is as the two nearest make it; null for any other picture.
    std::shared_ptr<const std::vector<GradientRow>> rows;
    /// For a nine-slice whose middle, and the ring around it that filtering reads, has rows each of one colour, as a
    /// card's or a button's: some of those rows, from the first of the ring above the middle to the last of the ring
    /// below it, between which every other is as the two nearest make it; null for any other.
    std::shared_ptr<const std::vector<GradientRow>> middleRows;

    /// The whole texture at one pixel a point; an empty frame for none.
    static SpriteFrame whole(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return texture != nullptr; }
    /// The texture coordinates of a point of the frame, from (0, 0) at its bottom left to (1, 1).
    Vec2 uvAt(Vec2 fraction) const {
        return {(area.x + fraction.x * area.width) / texture->getPixelsWide(),
                (area.y + (1 - fraction.y) * area.height) / texture->getPixelsHigh()};
    }
};

inline SpriteFrame SpriteFrame::whole(std::shared_ptr<Texture> texture) {
    if (!texture) return {};
    const PixelRect area{0, 0, texture->getPixelsWide(), texture->getPixelsHigh()};
    return {std::move(texture), area, {area.width, area.height}};
}

}  // namespace qm
