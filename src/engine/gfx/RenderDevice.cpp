#include "engine/gfx/RenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "base/Log.h"
#include "engine/gfx/Bitmap.h"

namespace qm {
namespace {

/// What a frame sends of a texture uploaded ahead: a millisecond or so.
constexpr int kPixelsAheadPerFrame = 1 << 18;
/// The window's rows run the other way from the canvas's, so an edge that lay exactly on a row of pixel centres, as a
/// picture's half a pixel off the grid does, would give that row to a shape in one and to its neighbour in the other.
/// Everything is drawn higher by the finest step of the rasterizer's grid, so that no edge lies so.
constexpr float kRaised = 1.f / 256;

/// A way that frames draw, from a texture of that size unless it has none.
struct WarmingWay {
    Composite composite;
    int width = 0;
    int height = 0;
};

/// Each into the window and into a picture: blended, untextured and from a texture of each kind of size that the sheets
/// and the glyphs' page have, since a software GPU tells textures apart as it compiles by whether their width and their
/// height are powers of two; and opaque, untextured and from a picture of the screen's size, as a background, the
/// canvas or a still. Other ways, as a mask's, are learnt when first drawn.
constexpr std::array<WarmingWay, 6> kWarmingWays{{{Composite::kOver},
                                                  {Composite::kOver, 1, 1},
                                                  {Composite::kOver, 1, 3},
                                                  {Composite::kOver, 3, 3},
                                                  {Composite::kReplace},
                                                  {Composite::kReplace, 3, 3}}};
constexpr int kWaysToWarm = 2 * static_cast<int>(kWarmingWays.size());

SDL_Rect toSdl(PixelRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

PixelRect unite(PixelRect one, PixelRect other) {
    const int right = std::max(one.x + one.width, other.x + other.width);
    const int top = std::max(one.y + one.height, other.y + other.height);
    const int x = std::min(one.x, other.x), y = std::min(one.y, other.y);
    return {x, y, right - x, top - y};
}

SDL_BlendMode toSdl(Composite composite) {
    if (composite == Composite::kReplace) return SDL_BLENDMODE_NONE;
    const auto source = composite == Composite::kOver ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
    const auto below = composite == Composite::kKeep ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, below, SDL_BLENDOPERATION_ADD, source, below, SDL_BLENDOPERATION_ADD);
}

}  // namespace

void RenderDevice::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

RenderDevice::~RenderDevice() = default;

void RenderDevice::beginFrame(PixelRect viewport) {
    _bTextureGone = std::erase_if(_tUploaded, [](const auto& entry) { return entry.first.expired(); }) > 0;
    _bTextureGoneWhileBehind = _bTextureGoneWhileBehind || (_bTextureGone && _bCanvasBehind);
    // Before a new texture can take the address of one that went.
    std::erase_if(_tUnsent, [](const auto& entry) { return entry.second.expired(); });
    if (std::exchange(_tViewport, viewport) != viewport) {
        _tLayers.clear();
        _pStill.reset();
        _pSpare.reset();
        _nScreensMade = 0;
        _pCanvas = makeTarget();
        _bCanvasCurrent = false;
    }
    _nDrawCalls = 0;
    _nTextureChanges = 0;
    _nPixelsSent = 0;
    _nPixelsDrawn = 0;
    if (_pCanvas && SDL_SetRenderTarget(_pDevice, _pCanvas.get()) != 0) _pCanvas.reset();
    if (!_pCanvas) directToWindow();
}

void RenderDevice::drawToWindow() {
    if (!_pCanvas || _bToWindow) return;
    directToWindow();
    _bToWindow = true;
}

void RenderDevice::endFrame() {
    _bCanvasCurrent = _pCanvas != nullptr;
    _bCanvasBehind = std::exchange(_bToWindow, false);
    if (!_bCanvasBehind) _bTextureGoneWhileBehind = false;
    if (!_pCanvas || _bCanvasBehind) return;
    directToWindow();
    // The window keeps the clip of the last shape drawn straight into it, which would cut the canvas short.
    SDL_RenderSetClipRect(_pDevice, nullptr);
    SDL_RenderCopy(_pDevice, _pCanvas.get(), nullptr, nullptr);
    ++_nDrawCalls;
}

RenderDevice::Handle RenderDevice::makeTarget() {
    ++_nScreensMade;
    return Handle(SDL_CreateTexture(_pDevice, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _tViewport.width,
                                    _tViewport.height));
}

RenderDevice::Handle RenderDevice::takeTarget() { return _pSpare ? std::move(_pSpare) : makeTarget(); }

void RenderDevice::directToWindow() {
    SDL_SetRenderTarget(_pDevice, nullptr);
    PixelRect output;
    SDL_GetRendererOutputSize(_pDevice, &output.width, &output.height);
    if (output != _tViewport) {
        SDL_SetRenderDrawColor(_pDevice, 0, 0, 0, 255);
        SDL_RenderClear(_pDevice);
    }
    const SDL_Rect area = toSdl(_tViewport);
    SDL_RenderSetViewport(_pDevice, &area);
}

void RenderDevice::draw(const Batch& batch) {
    const BatchKey& key = batch.key;
    if (const auto unsent = _tUnsent.find(key.texture); unsent != _tUnsent.end()) {
        const auto entry = _tUploaded.find(unsent->second);
        if (entry != _tUploaded.end() && entry->second.unsent) sendRows(entry->second, entry->second.unsent->height());
        _tUnsent.erase(unsent);
    }
    if (!_tStale.empty()) sendStale();
    const SDL_Rect clip = toSdl(key.clip);
    const bool clipped = key.clip != PixelRect{0, 0, _tViewport.width, _tViewport.height};
    SDL_RenderSetClipRect(_pDevice, clipped ? &clip : nullptr);
    if (key.texture) {
        SDL_SetTextureBlendMode(key.texture, toSdl(key.composite));
    } else {
        SDL_SetRenderDrawBlendMode(_pDevice, toSdl(key.composite));
    }

    constexpr int kStride = sizeof(DeviceVertex);
    _tRaised.assign(batch.vertices.begin(), batch.vertices.end());
    for (DeviceVertex& vertex : _tRaised) vertex.position.y -= kRaised;
    const DeviceVertex& first = _tRaised.front();
    SDL_RenderGeometryRaw(_pDevice, key.texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(_tRaised.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
    ++_nDrawCalls;
    for (const Rect& box : batch.covered) _nPixelsDrawn += static_cast<std::int64_t>(box.width * box.height);
}

bool RenderDevice::canClear() const {
    if (SDL_GetRenderTarget(_pDevice)) return true;
    PixelRect output;
    SDL_GetRendererOutputSize(_pDevice, &output.width, &output.height);
    return output == _tViewport;
}

void RenderDevice::clear(Color color) {
    SDL_SetRenderDrawColor(_pDevice, color.r, color.g, color.b, color.a);
    SDL_RenderClear(_pDevice);
    ++_nDrawCalls;
}

SDL_Texture* RenderDevice::upload(Texture& texture) {
    Uploaded& entry = created(texture);
    if (entry.unsent) _tUnsent.try_emplace(entry.handle.get(), texture.weak_from_this());
    return entry.handle.get();
}

RenderDevice::Uploaded& RenderDevice::created(Texture& texture) {
    const auto [place, isNew] = _tUploaded.try_emplace(texture.weak_from_this());
    Uploaded& entry = place->second;
    const auto pixels = isNew ? texture.takePixels() : nullptr;
    if (!pixels) return entry;

    // The new texture may get the address of one that went as this frame began, and shapes are compared by that
    // address. Otherwise the shapes of the last frame still name textures that all live, so the canvas stays current.
    if (_bTextureGone) _bCanvasCurrent = false;
    ++_nTextureChanges;
    entry.handle.reset(SDL_CreateTexture(_pDevice, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->width(),
                                         pixels->height()));
    if (!entry.handle) {
        logWarning("a picture of {} x {} cannot be drawn: {}", pixels->width(), pixels->height(), SDL_GetError());
        return entry;
    }
    SDL_SetTextureScaleMode(entry.handle.get(), SDL_ScaleModeLinear);
    entry.unsent = pixels;
    entry.sentRows = 0;
    // Pixels that the texture keeps, such as the glyphs' page, are looked through only if they are ever drawn large.
    if (!texture.keepsPixels()) entry.opaqueRuns = pixels->opaqueRuns();
    return entry;
}

void RenderDevice::sendRows(Uploaded& entry, int rows) {
    const Bitmap& pixels = *entry.unsent;
    const SDL_Rect band{0, entry.sentRows, pixels.width(), std::min(rows, pixels.height() - entry.sentRows)};
    SDL_UpdateTexture(entry.handle.get(), &band, &pixels.at(0, band.y), pixels.pitch());
    entry.sentRows += band.h;
    _nPixelsSent += band.w * band.h;
    if (entry.sentRows == pixels.height()) entry.unsent.reset();
}

void RenderDevice::uploadAfterFrame(Texture& texture) {
    const bool current = _bCanvasCurrent;
    upload(texture);
    _bCanvasCurrent = current;
    sendMoreAhead();
}

bool RenderDevice::sendMoreAhead() {
    while (!_tUnsent.empty()) {
        const auto unsent = _tUnsent.begin();
        const auto entry = _tUploaded.find(unsent->second);
        if (entry == _tUploaded.end() || !entry->second.unsent) {
            _tUnsent.erase(unsent);
            continue;
        }
        // Rows that no draw call has read from: the canvas stays current.
        sendRows(entry->second, std::max(1, kPixelsAheadPerFrame / entry->second.unsent->width()));
        if (!entry->second.unsent) _tUnsent.erase(unsent);
        return true;
    }
    return false;
}

bool RenderDevice::isOpaque(Texture& texture, PixelRect area) {
    Uploaded& entry = created(texture);
    if (entry.handle && entry.opaqueRuns.empty() && texture.keepsPixels())
        entry.opaqueRuns = texture.readPixels()->findOpaqueRuns();
    const auto& runs = entry.opaqueRuns;
    return static_cast<int>(runs.size()) >= area.y + area.height &&
           std::all_of(runs.begin() + area.y, runs.begin() + area.y + area.height,
                       [&](const auto& run) { return run.first <= area.x && run.second >= area.x + area.width; });
}

void RenderDevice::refresh(Texture& texture, PixelRect area) {
    const auto entry = _tUploaded.find(texture.weak_from_this());
    if (entry == _tUploaded.end() || !entry->second.handle) return;
    ++_nTextureChanges;
    std::vector<PixelRect>& stale = entry->second.stale;
    if (stale.empty()) _tStale.push_back(entry->first);
    entry->second.stalePixels = texture.readPixels();
    const auto band = std::ranges::find_if(
        stale, [&](PixelRect known) { return known.y < area.y + area.height && area.y < known.y + known.height; });
    if (band == stale.end()) {
        stale.push_back(area);
    } else {
        *band = unite(*band, area);
    }
}

void RenderDevice::sendStale() {
    for (const auto& texture : std::exchange(_tStale, {})) {
        const auto entry = _tUploaded.find(texture);
        if (entry == _tUploaded.end()) continue;
        const auto pixels = std::exchange(entry->second.stalePixels, nullptr);
        for (const PixelRect area : std::exchange(entry->second.stale, {})) {
            const SDL_Rect rect = toSdl(area);
            SDL_UpdateTexture(entry->second.handle.get(), &rect, &pixels->at(area.x, area.y), pixels->pitch());
        }
    }
}

SDL_Texture* RenderDevice::pushLayer() {
    if (_nLayerDepth == _tLayers.size()) {
        Handle layer = makeTarget();
        if (!layer) return nullptr;
        _tLayers.push_back(std::move(layer));
    }
    SDL_Texture* layer = _tLayers[_nLayerDepth].get();
    if (SDL_SetRenderTarget(_pDevice, layer) != 0) return nullptr;
    ++_nLayerDepth;
    return layer;
}

void RenderDevice::popLayer() {
    --_nLayerDepth;
    SDL_SetRenderTarget(_pDevice, _nLayerDepth > 0 ? _tLayers[_nLayerDepth - 1].get() : _pCanvas.get());
}

SDL_Texture* RenderDevice::beginStill(bool fromCanvas) {
    if (!_pCanvas || _nLayerDepth > 0) return nullptr;
    // A new one may get the address of one that is gone, and shapes are compared by that address.
    _bCanvasCurrent = false;
    if (!_pStill) _pStill = takeTarget();
    if (!_pStill || SDL_SetRenderTarget(_pDevice, _pStill.get()) != 0) {
        _pStill.reset();
        SDL_SetRenderTarget(_pDevice, _pCanvas.get());
        return nullptr;
    }
    if (fromCanvas) {
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(_pCanvas.get(), &blend);
        SDL_SetTextureBlendMode(_pCanvas.get(), SDL_BLENDMODE_NONE);
        SDL_RenderSetClipRect(_pDevice, nullptr);
        SDL_RenderCopy(_pDevice, _pCanvas.get(), nullptr, nullptr);
        SDL_SetTextureBlendMode(_pCanvas.get(), blend);
        ++_nDrawCalls;
    }
    return _pStill.get();
}

bool RenderDevice::makeSpareAhead() {
    if (_pSpare || _pStill || !_pCanvas || _nLayerDepth > 0) return false;
    _pSpare = makeTarget();
    if (!_pSpare) return false;
    // The frame is in the window already, which taking the target back leaves as it is.
    if (SDL_SetRenderTarget(_pDevice, _pSpare.get()) == 0) {
        SDL_SetRenderDrawColor(_pDevice, 0, 0, 0, 0);
        SDL_RenderClear(_pDevice);
        SDL_SetRenderTarget(_pDevice, nullptr);
    }
    return true;
}

bool RenderDevice::warmUpAhead() {
    if (_nWaysWarmed == kWaysToWarm) return false;
    const int index = _nWaysWarmed++ % static_cast<int>(kWarmingWays.size());
    const WarmingWay& way = kWarmingWays[index];
    Handle texture;
    if (way.width > 0) {
        texture.reset(
            SDL_CreateTexture(_pDevice, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, way.width, way.height));
        const std::array<Color, 9> clear{};
        if (texture)
            SDL_UpdateTexture(texture.get(), nullptr, clear.data(), way.width * static_cast<int>(sizeof(Color)));
        if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    // The frame has ended in the window. A device without a canvas draws only into the window.
    const bool intoPicture = _nWaysWarmed > static_cast<int>(kWarmingWays.size());
    if (intoPicture) SDL_SetRenderTarget(_pDevice, _pCanvas.get());
    SDL_RenderSetClipRect(_pDevice, nullptr);
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), toSdl(way.composite));
    } else {
        SDL_SetRenderDrawBlendMode(_pDevice, toSdl(way.composite));
    }
    // Beyond the viewport's corner, where the GPU cuts it away whole.
    const std::array<DeviceVertex, 3> outside{{{{-2, -2}, {}, {0, 0}}, {{-1, -2}, {}, {1, 0}}, {{-2, -1}, {}, {0, 1}}}};
    constexpr int kStride = sizeof(DeviceVertex);
    SDL_RenderGeometryRaw(_pDevice, texture.get(), &outside[0].position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&outside[0].color), kStride, &outside[0].uv.x, kStride,
                          static_cast<int>(outside.size()), nullptr, 0, 0);
    ++_nDrawCalls;
    if (intoPicture) directToWindow();
    // Drawing queued with a texture keeps it until the queue has run.
    _tWarmingTextures.push_back(std::move(texture));
    if (_nWaysWarmed == kWaysToWarm) _tWarmingTextures.clear();
    return true;
}

SDL_Texture* RenderDevice::beginStillFromCanvas() {
    if (!_pCanvas || !_bCanvasCurrent || _bCanvasBehind || _nLayerDepth > 0) return nullptr;
    Handle canvas = _pStill ? std::move(_pStill) : takeTarget();
    if (!canvas) return nullptr;
    _pStill = std::exchange(_pCanvas, std::move(canvas));
    _bCanvasCurrent = false;
    if (SDL_SetRenderTarget(_pDevice, _pStill.get()) != 0) {
        _pStill.reset();
        SDL_SetRenderTarget(_pDevice, _pCanvas.get());
        return nullptr;
    }
    return _pStill.get();
}

void RenderDevice::endStill() { SDL_SetRenderTarget(_pDevice, _pCanvas.get()); }

void RenderDevice::dropStill() {
    if (_pStill) _pSpare = std::move(_pStill);
}

}  // namespace qm
