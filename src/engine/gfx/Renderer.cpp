#include "engine/gfx/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/DisplayList.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/RenderDevice.h"
#include "engine/gfx/TextureCache.h"

namespace qm {
namespace {

using Quad = std::array<DeviceVertex, 4>;

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
/// The share of the screen from which an opaque picture is worth an unblended call of its own.
constexpr float kLargeShare = 0.2f;
/// From how many pixels a picture with an outline is drawn as its outline, whose triangles cost more than the corners
/// that it leaves out of a small one.
constexpr float kLeastOutlined = 64 * 64;
/// And from how many as its star, whose triangles are several times an octagon's: the rays from a prize's middle have
/// 50, and leave out a fifth more of their frame. The art tools shape stars for this size (STAR_DRAWN_FROM).
constexpr float kLeastStarred = 448 * 448;
/// From how many pixels a nine-slice's middle is drawn as a band of shades, as a dialog's card is: one smaller, as the
/// result screen's, saves less filtering than the two draw calls that the band mostly splits its texture's batch into.
constexpr float kLeastShaded = 512 * 512;

Rect toRect(PixelRect rect) { return {1.f * rect.x, 1.f * rect.y, 1.f * rect.width, 1.f * rect.height}; }

bool isEmpty(Rect rect) { return !(rect.width > 0 && rect.height > 0); }

/// The pixels whose centres lie a pixel or more inside the rectangle, which its edges' filtering leaves alone.
PixelRect innerPixels(Rect rect) {
    const int left = static_cast<int>(std::ceil(rect.x)) + 1, top = static_cast<int>(std::ceil(rect.y)) + 1;
    const int right = static_cast<int>(std::floor(rect.right())) - 1;
    const int bottom = static_cast<int>(std::floor(rect.top())) - 1;
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

/// Whether `outer` reaches the centre of every pixel of `inner`.
bool covers(Rect outer, Rect inner) {
    constexpr float kSlack = 0.25f;
    return outer.contains({inner.x + kSlack, inner.y + kSlack}) &&
           outer.contains({inner.right() - kSlack, inner.top() - kSlack});
}

bool isUpright(const Affine& transform) { return transform.b == 0 && transform.c == 0; }

bool holdsWhole(const std::vector<PixelRect>& areas, PixelRect screen) {
    return std::ranges::any_of(areas, [&](PixelRect area) { return area == screen; });
}

/// Whether a frame that changes these areas is best drawn whole, straight into the window. The canvas would spare it
/// drawing the rest anew, but copying the canvas into the window costs more than that once the changes cover this
/// share of the screen, as where a dialog comes or its veil fades.
bool isWorthDrawingWhole(const std::vector<PixelRect>& areas, PixelRect screen) {
    constexpr std::int64_t kTenthsOfTheScreen = 3;
    return pixelsWithin(areas, screen) * 10 >= std::int64_t{screen.width} * screen.height * kTenthsOfTheScreen;
}

Rect boundsOf(std::span<const DeviceVertex> vertices) {
    Vec2 low = vertices.front().position, high = low;
    for (const DeviceVertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Additive light is a premultiplied colour that covers nothing, so it shares its batch with ordinary drawing.
Color deviceColor(Color color, Blend blend) {
    return premultiplied(color).withAlpha(blend == Blend::kAdditive ? 0 : color.a);
}

Quad makeQuad(Rect rect, const Affine& transform, Color color, const SpriteFrame* frame = nullptr) {
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 corner = kCorners[i];
        quad[i] = {transform.apply(Vec2{rect.x + corner.x * rect.width, rect.y + corner.y * rect.height}), color,
                   frame ? frame->uvAt(corner) : Vec2{}};
    }
    return quad;
}

/// Over `area`, the same pixels of a picture as large as the screen.
Quad screenQuad(PixelRect area, PixelRect screen, Color color) {
    Quad quad = makeQuad(toRect(area), {}, color);
    for (DeviceVertex& corner : quad) corner.uv = {corner.position.x / screen.width, corner.position.y / screen.height};
    return quad;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* device)
    : _pDevice(std::make_unique<RenderDevice>(device)),
      _pQueue(std::make_unique<BatchQueue>()),
      _pShapes(std::make_unique<DisplayList>()),
      _pShown(std::make_unique<DisplayList>()),
      _pCanvasShown(std::make_unique<DisplayList>()) {}

Renderer::~Renderer() = default;

int Renderer::getDrawCalls() const { return _pDevice->getDrawCalls(); }

int Renderer::getPixelsSent() const { return _pDevice->getPixelsSent(); }

int Renderer::getScreensMade() const { return _pDevice->getScreensMade(); }

std::int64_t Renderer::getPixelsDrawn() const { return _pDevice->getPixelsDrawn(); }

void Renderer::refresh(Texture& texture, PixelRect area) { _pDevice->refresh(texture, area); }

void Renderer::drawScene(SceneNode& scene, Size winSize, PixelRect viewport, SceneNode* overlay) {
    _tClip = _tScreen = {0, 0, viewport.width, viewport.height};
    _tToPixels = {viewport.width / winSize.width, 0, 0, -viewport.height / winSize.height, 0, 1.f * viewport.height};
    _pDevice->beginFrame(viewport);
    // Queued rather than cleared, so that a background makes it unnecessary; where none covers the screen, the fill
    // becomes the clear.
    fillPixels(toRect(_tScreen), kBlack, Composite::kReplace);
    scene.visit(*this, {});
    if (overlay) overlay->visit(*this, {});
    drawChanges();
    _pDevice->endFrame();
    uploadAhead();
    if (!std::exchange(_bStillAsked, false)) {
        _pDevice->dropStill();
        _pStillOwner = nullptr;
    }
}

void Renderer::uploadAhead() {
    if (!_pDevice->isFrameQuiet()) return;
    // A band of a sheet a frame, and only on a frame that had nothing to draw anew but the canvas into the window: so
    // neither a screen's first frame nor a stroke's gets more to do, and a sheet decoded while a level is played is on
    // the GPU before the result's first frame draws it.
    const bool drewNothing = _pDevice->getDrawCalls() <= 1;
    const bool holding = TextureCache::exists() && TextureCache::getInstance().uploadsOnEveryFrame();
    const bool mayUpload = drewNothing || holding;
    bool sent = mayUpload && _pDevice->sendMoreAhead();
    if (!sent) {
        const auto sheet =
            TextureCache::exists() && mayUpload ? TextureCache::getInstance().findDecodedAhead() : nullptr;
        if (sheet) _pDevice->uploadAfterFrame(*sheet);
        sent = sheet != nullptr;
    }
    if (!sent) {
        // A screen that holds uploads on every frame has time for a larger page of glyphs too, for the picture of a
        // still, and for the GPU's learning of each way of drawing.
        const auto page = holding && FontCache::exists() ? FontCache::getInstance().getAtlas().growAhead() : nullptr;
        if (page) return _pDevice->uploadAfterFrame(*page);
        if (holding && (_pDevice->makeSpareAhead() || _pDevice->warmUpAhead())) return;
    }
    // A few glyphs asked for ahead, on any frame that sent no picture, as a level's, which keep moving something; and
    // beside a band of a sheet on a screen that holds uploads, so that those of the first level are ready before it.
    if ((!sent || holding) && FontCache::exists()) FontCache::getInstance().getAtlas().renderSomeAhead(*this);
}

bool Renderer::drawBeneathStill(const void* owner, Rect rect, const DrawState& state, Color veil) {
    const Affine transform = _tToPixels * state.transform;
    if (_tClip != _tScreen || _bStillAsked || !isUpright(transform)) return false;
    if (!covers(transform.apply(rect), toRect(_tScreen))) return false;
    if (owner != _pStillOwner || !_pDevice->getStill()) {
        if (!makeStill(owner)) return false;
        _pStillOwner = owner;
    }
    _bStillAsked = true;
    _pShapes->clear();
    if (veil.a == 0) {
        submit(_pDevice->getStill(), Composite::kReplace, screenQuad(_tScreen, _tScreen, kWhite), kQuadIndices);
        return false;
    }
    // The veil's own colour, as far as it hides the still, and then what it lets through of the still added to it: an
    // opaque fill of the screen, which the device clears to at next to no cost, where the veil would blend a screen.
    const Color laid = premultiplied(veil);
    fillPixels(toRect(_tScreen), laid.withAlpha(255), Composite::kReplace);
    const auto through = static_cast<std::uint8_t>(255 - veil.a);
    submit(_pDevice->getStill(), Composite::kOver, screenQuad(_tScreen, _tScreen, {through, through, through, 0}),
           kQuadIndices);
    return true;
}

// The canvas shows the last scene, which mostly is what lies beneath already, so it becomes the still, drawn anew only
// where that scene showed something else. Where it did so everywhere, as when a screen that covered all has just gone,
// the whole screen is drawn this frame anyway, and the still waits one frame for a canvas that shows more of it.
bool Renderer::makeStill(const void* owner) {
    if (!_bFlushed && _pDevice->isCanvasCurrent()) {
        const std::vector<PixelRect> stale = _pShapes->changesSince(*_pShown);
        const bool whole = holdsWhole(stale, _tScreen);
        if (whole && std::exchange(_pStillAwaited, owner) != owner) return false;
        if (!whole && _pDevice->beginStillFromCanvas()) {
            drawAreas(stale);
            _pDevice->endStill();
            return true;
        }
    }
    if (!_pDevice->beginStill(_bFlushed)) return false;
    drawAreas({&_tScreen, 1});
    _pDevice->endStill();
    return true;
}

void Renderer::drawChanges() {
    if (_bFlushed || !_pDevice->isCanvasCurrent()) _pShown->clear();
    const bool behind = _pDevice->isCanvasBehind();
    if (_bFlushed || !behind || !_pDevice->isCanvasNamedAsDrawn()) _bCanvasListed = false;
    if (_bFlushed) {
        flush();
    } else {
        const std::vector<PixelRect> changes = _pShapes->changesSince(*_pShown);
        // Much of the screen goes straight to the window; less of it only to a canvas that holds the last frame.
        const bool whole = isWorthDrawingWhole(changes, _tScreen);
        if (whole) {
            _pDevice->drawToWindow();
            drawAreas({&_tScreen, 1});
            // The canvas keeps the last scene that it drew, until a frame with less to change brings it up to date.
            if (!behind) {
                std::swap(_pCanvasShown, _pShown);
                _bCanvasListed = _pDevice->isCanvasCurrent();
            }
        } else if (behind && _bCanvasListed) {
            // Only where the scenes since then changed it, as a praise that showed over a part of the board.
            drawAreas(_pShapes->changesSince(*_pCanvasShown));
        } else if (behind) {
            drawAreas({&_tScreen, 1});
        } else {
            drawAreas(changes);
        }
    }
    // After a flush both lists are empty, so the whole of the next scene counts as changed.
    std::swap(_pShapes, _pShown);
    _pShapes->clear();
    _bFlushed = false;
}

void Renderer::flush() {
    drawAreas({&_tScreen, 1});
    _pShapes->clear();
    _bFlushed = true;
}

void Renderer::drawAreas(std::span<const PixelRect> areas) {
    const bool clear = areas.size() == 1 && areas.front() == _tScreen && _pDevice->canClear();
    // The areas do not overlap, so their shapes share batches.
    for (const PixelRect area : areas) _pShapes->queue(area, *_pQueue, clear);
    if (const std::optional<Color> color = _pQueue->clearColor()) _pDevice->clear(*color);
    for (const Batch& batch : _pQueue->batches()) _pDevice->draw(batch);
    _pQueue->clear();
}

void Renderer::submit(SDL_Texture* texture, Composite composite, std::span<const DeviceVertex> vertices,
                      std::span<const int> indices, PixelRect hides) {
    const Rect bounds = boundsOf(vertices);
    const Rect visible = bounds.overlap(toRect(_tClip));
    if (isEmpty(visible)) return;
    // What the clip does not cut can share a batch with what lies outside it.
    const PixelRect clip = covers(toRect(_tClip), bounds) ? _tScreen : _tClip;
    _pShapes->add({texture, composite, clip}, visible, vertices, indices, hides);
}

void Renderer::dropIfCovered(Rect opaquePixels) {
    if (_tClip == _tScreen && covers(opaquePixels, toRect(_tScreen))) _pShapes->clear();
}

// A black veil over the whole screen only darkens what lies beneath it, as a dialog's does: so the colours of what is
// queued are darkened instead, and no screen of pixels is blended. Unless a part of the scene is drawn already.
bool Renderer::darkenQueued(Rect pixels, Color color) {
    if (color.r != 0 || color.g != 0 || color.b != 0 || color.a == 0 || color.a == 255) return false;
    if (_bFlushed || _tClip != _tScreen || !covers(pixels, toRect(_tScreen))) return false;
    _pShapes->darken(static_cast<std::uint8_t>(255 - color.a));
    return true;
}

void Renderer::drawFrame(const SpriteFrame& frame, Rect rect, const DrawState& state, Blend blend) {
    if (!frame) return;
    const Affine transform = _tToPixels * state.transform;
    const Quad quad = makeQuad(rect, transform, deviceColor(state.color, blend), &frame);
    const Rect visible = boundsOf(quad).overlap(toRect(_tClip));
    SDL_Texture* texture = isEmpty(visible) ? nullptr : _pDevice->upload(*frame.texture);
    if (!texture) return;

    const bool large = visible.width * visible.height > kLargeShare * _tScreen.width * _tScreen.height;
    const bool opaque = large && quad[0].color.a == 255 && _pDevice->isOpaque(*frame.texture, frame.area);
    if (opaque && isUpright(transform)) dropIfCovered(visible);
    if (!opaque && frame.rows) return drawGradient(frame, rect, transform, quad[0].color);
    const float shown = visible.width * visible.height;
    if (!opaque && frame.star && shown >= kLeastStarred) {
        return drawOutlined(texture, frame, *frame.star, &frame.hub, rect, transform, quad[0].color);
    }
    if (!opaque && frame.outline && shown >= kLeastOutlined) {
        return drawOutlined(texture, frame, *frame.outline, nullptr, rect, transform, quad[0].color);
    }
    submit(texture, opaque ? Composite::kReplace : Composite::kOver, quad, kQuadIndices);
}

// The triangles of a fan over the outline's corners, which are few and convex; or of one from a star's hub to each of
// its edges but those in line with it.
void Renderer::drawOutlined(SDL_Texture* texture, const SpriteFrame& frame, const std::vector<Vec2>& corners,
                            const Vec2* hub, Rect rect, const Affine& transform, Color color) {
    _tScratch.clear();
    const auto addCorner = [&](Vec2 corner) {
        _tScratch.push_back({transform.apply(Vec2{rect.x + corner.x * rect.width, rect.y + corner.y * rect.height}),
                             color, frame.uvAt(corner)});
    };
    _tFan.clear();
    if (!hub) {
        for (const Vec2 corner : corners) addCorner(corner);
        for (int i = 1; i + 1 < std::ssize(corners); ++i) _tFan.insert(_tFan.end(), {0, i, i + 1});
        return submit(texture, Composite::kOver, _tScratch, _tFan);
    }
    addCorner(*hub);
    for (const Vec2 corner : corners) addCorner(corner);
    const auto count = static_cast<int>(corners.size());
    for (int i = 0; i < count; ++i) {
        const Vec2 a = corners[i] - *hub, b = corners[(i + 1) % count] - *hub;
        if (a.x * b.y != a.y * b.x) _tFan.insert(_tFan.end(), {0, 1 + i, 1 + (i + 1) % count});
    }
    submit(texture, Composite::kOver, _tScratch, _tFan);
}

// Filtering stretches a picture's rows between their middles, and repeats its first and last rows to its edges: so a
// band over the picture has an edge of the first row's colour at the top, one of the last row's at the bottom, and
// each row between at its middle.
void Renderer::drawGradient(const SpriteFrame& frame, Rect rect, const Affine& transform, Color tint) {
    const std::vector<GradientRow>& rows = *frame.rows;
    const bool opaque =
        tint.a == 255 && std::ranges::all_of(rows, [](const GradientRow& row) { return row.color.a == 255; });
    shadeBand(rows, 0, static_cast<float>(frame.area.height), {rect.x, rect.y},
              {rect.x + rect.width, rect.y + rect.height}, transform, tint, opaque);
}

bool Renderer::drawMiddleRows(const SpriteFrame& frame, float from, float to, Vec2 corner, Vec2 opposite,
                              const DrawState& state, Blend blend) {
    const Affine transform = _tToPixels * state.transform;
    if (!frame.middleRows || !(opposite.x > corner.x && opposite.y > corner.y) || !isUpright(transform)) return false;
    const Color tint = deviceColor(state.color, blend);
    const Rect pixels = transform.apply(Rect{corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y});
    if (std::abs(pixels.width * pixels.height) < kLeastShaded) return false;
    shadeBand(*frame.middleRows, from, to, corner, opposite, transform, tint, frame.opaqueMiddle && tint.a == 255);
    return true;
}

// The rows from `from` to `to` of a picture, in pixels from its top, between the `corner` where the picture's bottom
// left is drawn and the `opposite` one: at each end the colour that filtering makes there of the two nearest rows told,
// and each row between at its middle, tinted as the picture would be. The corners are met exactly, so that the band
// meets a nine-slice's borders with no gap. An `opaque` band, every shade of which is, hides what lies beneath it.
void Renderer::shadeBand(const std::vector<GradientRow>& rows, float from, float to, Vec2 corner, Vec2 opposite,
                         const Affine& transform, Color tint, bool opaque) {
    struct Stop {
        float fromTop;
        Color color;
    };
    const auto colorAt = [&rows](float y) {
        const auto below = std::ranges::find_if(rows, [y](const GradientRow& row) { return row.y + 0.5f > y; });
        if (below == rows.begin()) return rows.front().color;
        if (below == rows.end()) return rows.back().color;
        const GradientRow& above = *std::prev(below);
        return lerp(above.color, below->color, (y - above.y - 0.5f) / (below->y - above.y));
    };
    std::vector<Stop> band{{0, colorAt(from)}};
    for (const GradientRow& row : rows) {
        if (row.y + 0.5f > from && row.y + 0.5f < to) band.push_back({(row.y + 0.5f - from) / (to - from), row.color});
    }
    band.push_back({1, colorAt(to)});
    // Within a run of one colour only its ends, so that a band of one colour is a single quad, whose edges fall on
    // the pixels as the picture's do however it is turned.
    _tScratch.clear();
    for (std::size_t i = 0; i < band.size(); ++i) {
        const Color color = band[i].color;
        if (i > 0 && i + 1 < band.size() && band[i - 1].color == color && band[i + 1].color == color) continue;
        const float fromTop = band[i].fromTop;
        const float y = fromTop == 0   ? opposite.y
                        : fromTop == 1 ? corner.y
                                       : corner.y + (1 - fromTop) * (opposite.y - corner.y);
        for (const float x : {corner.x, opposite.x}) {
            _tScratch.push_back({transform.apply(Vec2{x, y}), color * tint, {}});
        }
    }
    _tFan.clear();
    for (int top = 0; top + 3 < std::ssize(_tScratch); top += 2) {
        _tFan.insert(_tFan.end(), {top, top + 3, top + 1, top, top + 2, top + 3});
    }
    // An opaque band leaves nothing of what lies beneath, so it need not be blended with it.
    const Rect rect{corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y};
    submit(nullptr, opaque ? Composite::kReplace : Composite::kOver, _tScratch, _tFan,
           opaque ? hiddenBy(rect, transform) : PixelRect{});
}

// What an opaque rectangle, upright, hides of whatever lies beneath it within the clip: the pixels that its edges'
// filtering leaves alone.
PixelRect Renderer::hiddenBy(Rect rect, const Affine& transform) const {
    return isUpright(transform) ? innerPixels(transform.apply(rect).overlap(toRect(_tClip))) : PixelRect{};
}

void Renderer::fillPixels(Rect pixels, Color color, Composite composite) {
    // Cut here, since a hugely scaled layer would lose its precision on the device.
    submit(nullptr, composite, makeQuad(pixels.overlap(toRect(_tClip)), {}, color), kQuadIndices);
}

void Renderer::fillRect(Rect rect, const DrawState& state) {
    const Affine transform = _tToPixels * state.transform;
    const Color color = premultiplied(state.color);
    if (!isUpright(transform)) return submit(nullptr, Composite::kOver, makeQuad(rect, transform, color), kQuadIndices);

    // An opaque colour leaves nothing of what lies below, so it need not be blended with it.
    const Rect pixels = transform.apply(rect);
    if (color.a == 255) dropIfCovered(pixels);
    if (darkenQueued(pixels, color)) return;
    fillPixels(pixels, color, color.a == 255 ? Composite::kReplace : Composite::kOver);
}

void Renderer::drawTriangles(Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                             const DrawState& state, Blend blend, std::optional<Rect> opaque) {
    if (indices.empty()) return;
    const Affine transform = _tToPixels * state.transform;
    _tScratch.clear();
    for (const Vertex& vertex : vertices) {
        _tScratch.push_back({transform.apply(vertex.position),
                             deviceColor(vertex.color * state.color, blend),
                             {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)}});
    }
    if (!boundsOf(_tScratch).intersects(toRect(_tClip))) return;
    SDL_Texture* uploaded = texture ? _pDevice->upload(*texture) : nullptr;
    const bool solid = std::ranges::all_of(_tScratch, [](const DeviceVertex& vertex) { return vertex.color.a == 255; });
    const PixelRect hides = opaque && solid ? hiddenBy(*opaque, transform) : PixelRect{};
    if (uploaded || !texture) submit(uploaded, Composite::kOver, _tScratch, indices, hides);
}

PixelRect Renderer::visiblePixels(Rect worldRect) const {
    const Rect pixels = _tToPixels.apply(worldRect).overlap(toRect(_tClip));
    if (isEmpty(pixels)) return {};
    const auto whole = [](float edge) { return static_cast<int>(std::lround(edge)); };
    return {whole(pixels.x), whole(pixels.y), whole(pixels.right()) - whole(pixels.x),
            whole(pixels.top()) - whole(pixels.y)};
}

void Renderer::drawClipped(Rect worldRect, const std::function<void()>& content) {
    const PixelRect outer = std::exchange(_tClip, visiblePixels(worldRect));
    if (!isEmpty(toRect(_tClip))) content();
    _tClip = outer;
}

void Renderer::drawFaded(Rect worldRect, int opacity, const std::function<void()>& content) {
    drawClipped(worldRect, [&] {
        flush();
        SDL_Texture* layer = _pDevice->pushLayer();
        if (!layer) return content();
        fillPixels(toRect(_tClip), coverage(0), Composite::kReplace);
        content();
        flush();
        _pDevice->popLayer();

        submit(layer, Composite::kOver, screenQuad(_tClip, _tScreen, coverage(static_cast<std::uint8_t>(opacity))),
               kQuadIndices);
    });
}

void Renderer::drawMasked(const Mask& mask, const std::function<void()>& content) {
    const Rect area = mask.inverted ? _tToPixels.inverse().apply(toRect(_tClip)) : mask.transform.apply(mask.rect);
    drawFaded(area, 255, [&] {
        content();
        applyMask(mask);
    });
}

void Renderer::applyMask(const Mask& mask) {
    const Affine transform = _tToPixels * mask.transform;
    submit(_pDevice->upload(*mask.frame.texture), mask.inverted ? Composite::kErase : Composite::kKeep,
           makeQuad(mask.rect, transform, kWhite, &mask.frame), kQuadIndices);
    if (mask.inverted || isUpright(transform)) return;

    // A turned mask leaves four corners of its upright box uncovered.
    const Rect box = mask.rect;
    const float reach = box.width + box.height;
    for (const Rect beside :
         {Rect{box.x - reach, box.y, reach, box.height}, Rect{box.right(), box.y, reach, box.height},
          Rect{box.x, box.y - reach, box.width, reach}, Rect{box.x, box.top(), box.width, reach}}) {
        submit(nullptr, Composite::kErase, makeQuad(beside, transform, kWhite), kQuadIndices);
    }
}

}  // namespace qm
