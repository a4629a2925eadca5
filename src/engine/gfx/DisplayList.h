#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/BatchQueue.h"

namespace qm {

/// The shapes of a picture in drawing order, kept so that the next picture can be compared with it.
class DisplayList {
public:
    /// `bounds` holds every pixel that the shape can change, and `hides` those that it sets whatever lies beneath them.
    void add(const BatchKey& key, Rect bounds, std::span<const DeviceVertex> vertices, std::span<const int> indices,
             PixelRect hides = {});
    void clear();
    /// Scales the colours of every shape by `kept` / 255, as a black veil over them all would. Masks, which do more
    /// than lay colour over what lies below, are drawn in layers, which are flushed before the veil comes.
    void darken(std::uint8_t kept);

    /// A few areas that do not overlap, outside which this list draws just what `before` did.
    std::vector<PixelRect> changesSince(const DisplayList& before) const;
    /// Queues what shows within the area, cut to it, less what a later shape hides whole: a shape's triangles lose
    /// the pixels that a later one hides, which costs no draw call. Where the area is the whole target, which the
    /// device can `clear`, the last shape that fills it with one opaque colour becomes the queue's clear.
    void queue(PixelRect area, BatchQueue& batches, bool clear = false) const;

private:
    struct Shape {
        BatchKey key;
        Rect bounds;
        PixelRect hides;
        /// Of its vertices and indices.
        std::size_t hash;
        std::size_t firstVertex, vertexCount;
        std::size_t firstIndex, indexCount;
    };

    /// All but the shape `cleared`, whose colour the target is cleared to.
    void queueFrom(std::size_t first, PixelRect area, BatchQueue& batches, std::size_t cleared) const;
    /// The pixels that the shape sets whatever lies below them; none for most shapes.
    PixelRect coverOf(const Shape& shape) const;
    /// The colour of a shape that fills its cover with one colour and nothing else.
    std::optional<Color> fillOf(const Shape& shape) const;

    std::vector<Shape> _tShapes;
    std::vector<DeviceVertex> _tVertices;
    std::vector<int> _tIndices;
};

/// How many pixels of `bounds` lie within areas that overlap none of each other, as the changes are.
std::int64_t pixelsWithin(const std::vector<PixelRect>& areas, PixelRect bounds);

}  // namespace qm
