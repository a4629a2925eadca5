#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/SceneNode.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qm {

class BatchQueue;
class DisplayList;
class RenderDevice;
enum class Composite;
struct DeviceVertex;

enum class Blend { kNormal, kAdditive };

/// A corner of a triangle, in the space of the node that draws it.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// The shape that a masked drawing keeps, or loses when inverted.
struct Mask {
    SpriteFrame frame;
    Rect rect;
    Affine transform;
    bool inverted = false;
};

/// How much a transform enlarges, along the axis where it does so most.
inline float scaleOf(const Affine& transform) {
    return std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
}

/// What nodes draw with. It gathers their triangles into as few draw calls as their order allows and drops what
/// lies off screen. The picture stays on a canvas, where only the areas that have changed are drawn anew.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* device);
    ~Renderer();

    /// Draws the scene, `winSize` points large, into `viewport` of the output; black surrounds it.
    void drawScene(SceneNode& scene, Size winSize, PixelRect viewport, SceneNode* overlay = nullptr);
    /// Of the last scene drawn.
    int getDrawCalls() const;
    /// Of pictures sent to the GPU in the last scene drawn and after it.
    int getPixelsSent() const;
    /// Of pictures as large as the screen, made on the GPU for drawing to since its size last changed.
    int getScreensMade() const;
    /// Of the boxes of the shapes drawn in the last scene.
    std::int64_t getPixelsDrawn() const;
    float getPixelsPerPoint() const { return _tToPixels.a; }

    /// Stretches the frame over `rect`; a negative width or height mirrors it.
    void drawFrame(const SpriteFrame& frame, Rect rect, const DrawState& state, Blend blend = Blend::kNormal);
    void fillRect(Rect rect, const DrawState& state);
    /// Three indices a triangle. Without a texture the colours alone are drawn. What they draw within `opaque`, in the
    /// same points, hides whatever lies beneath, unless faded, so that need not be drawn there.
    void drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const DrawState& state, Blend blend = Blend::kNormal, std::optional<Rect> opaque = {});
    /// A nine-slice's middle, from its bottom left `corner` to the top right `opposite` in points, as the band of
    /// shades that its frame's middle rows tell of the frame's rows from `from` to `to`, in pixels from its top. False,
    /// and nothing drawn, where they tell none, or the middle is small or turned.
    bool drawMiddleRows(const SpriteFrame& frame, float from, float to, Vec2 corner, Vec2 opposite,
                        const DrawState& state, Blend blend);

    /// Whatever `content` draws is cut to the upright rectangle, given in world points.
    void drawClipped(Rect worldRect, const std::function<void()>& content);
    void drawMasked(const Mask& mask, const std::function<void()>& content);
    /// Fades the content as one picture, so that its overlaps do not show through each other.
    void drawFaded(Rect worldRect, int opacity, const std::function<void()>& content);

    /// Shows what this scene has drawn so far as it was when `owner` first asked, rather than drawing it anew, under
    /// a rectangle that covers the whole screen but lets it show through. For a smaller rectangle, inside a clip or a
    /// fade, or asked a second time in one scene, it does nothing. A scene in which nobody asks lets the still go.
    ///
    /// With a `veil`, a colour that lets it show through, the still is shown under the veil, which costs a software
    /// GPU a screen of blending less than a fill over it: true if it was, and the veil need not be drawn.
    bool drawBeneathStill(const void* owner, Rect rect, const DrawState& state, Color veil = {0, 0, 0, 0});

    /// Tells that an area of a texture made from a Bitmap has changed, one that nothing has been drawn from yet.
    void refresh(Texture& texture, PixelRect area);

private:
    /// `hides` holds the pixels that the shape sets whatever lies beneath them.
    void submit(SDL_Texture* texture, Composite composite, std::span<const DeviceVertex> vertices,
                std::span<const int> indices, PixelRect hides = {});
    void fillPixels(Rect pixels, Color color, Composite composite);
    /// As the convex polygon of the corners, or, with a hub, as the star about it.
    void drawOutlined(SDL_Texture* texture, const SpriteFrame& frame, const std::vector<Vec2>& corners, const Vec2* hub,
                      Rect rect, const Affine& transform, Color color);
    void drawGradient(const SpriteFrame& frame, Rect rect, const Affine& transform, Color tint);
    void shadeBand(const std::vector<GradientRow>& rows, float from, float to, Vec2 corner, Vec2 opposite,
                   const Affine& transform, Color tint, bool opaque);
    /// In pixels; nothing where it is turned.
    PixelRect hiddenBy(Rect rect, const Affine& transform) const;
    void dropIfCovered(Rect opaquePixels);
    /// Whether a fill of the colour over the pixels has darkened what is queued in its place.
    bool darkenQueued(Rect pixels, Color color);
    /// Of what this scene has drawn so far; false if there is none this frame.
    bool makeStill(const void* owner);
    void applyMask(const Mask& mask);
    void flush();
    void uploadAhead();
    void drawChanges();
    void drawAreas(std::span<const PixelRect> areas);
    PixelRect visiblePixels(Rect worldRect) const;

    std::unique_ptr<RenderDevice> _pDevice;
    std::unique_ptr<BatchQueue> _pQueue;
    /// What waits to be drawn, and what the canvas showed after the last scene.
    std::unique_ptr<DisplayList> _pShapes;
    std::unique_ptr<DisplayList> _pShown;
    /// While scenes go straight to the window, the last one that the canvas holds, if known.
    std::unique_ptr<DisplayList> _pCanvasShown;
    bool _bCanvasListed = false;
    /// Whether a part of this scene has been drawn already, as it must be before a layer.
    bool _bFlushed = false;
    std::vector<DeviceVertex> _tScratch;
    /// The triangles of an outline or of a gradient's band.
    std::vector<int> _tFan;
    Affine _tToPixels;
    /// The viewport, from its own corner.
    PixelRect _tScreen;
    PixelRect _tClip;
    /// Who asked for the still that the device keeps, and whether it has been asked in this scene.
    const void* _pStillOwner = nullptr;
    bool _bStillAsked = false;
    /// Who has waited a frame for a still already.
    const void* _pStillAwaited = nullptr;
};

}  // namespace qm
