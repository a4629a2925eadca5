#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/Texture.h"

struct SDL_Texture;

namespace qm {

/// How a batch's pixels meet those below.
enum class Composite {
    kOver,     ///< Premultiplied; with an alpha of 0 the colour is simply added.
    kReplace,  ///< No blending, which is much the cheapest without a graphics card.
    kKeep,     ///< Keeps what is below in proportion to the alpha.
    kErase,    ///< Erases it in that proportion.
};

/// In pixels from the top left, with a premultiplied colour.
struct DeviceVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// What the triangles of one draw call have in common.
struct BatchKey {
    SDL_Texture* texture = nullptr;
    Composite composite = Composite::kOver;
    PixelRect clip;

    bool operator==(const BatchKey&) const = default;
};

struct Batch {
    BatchKey key;
    std::vector<DeviceVertex> vertices;
    std::vector<int> indices;
    /// The box of each shape added.
    std::vector<Rect> covered;
};

/// Sorts shapes into draw calls. A shape joins an earlier batch when it overlaps nothing queued since, so a grid of
/// tile, letter, tile, letter takes two calls and looks the same.
class BatchQueue {
public:
    void add(const BatchKey& key, Rect bounds, std::span<const DeviceVertex> vertices, std::span<const int> indices);
    std::span<const Batch> batches() const { return {_tBatches.data(), _nUsed}; }
    /// The target is first cleared to the colour, in place of a shape that would fill the whole of it: a clear costs a
    /// software GPU next to nothing, where a fill of the screen costs about a third of a millisecond.
    void clearTo(Color color) { _tClearColor = color; }
    std::optional<Color> clearColor() const { return _tClearColor; }
    void clear() {
        _nUsed = 0;
        _tClearColor.reset();
    }

private:
    Batch& batchFor(const BatchKey& key, Rect bounds);

    /// Those past _nUsed only keep their memory for the next frame.
    std::vector<Batch> _tBatches;
    std::size_t _nUsed = 0;
    std::optional<Color> _tClearColor;
};

}  // namespace qm
