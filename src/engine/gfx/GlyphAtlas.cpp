#include "engine/gfx/GlyphAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextLayout.h"
#include "engine/gfx/Typeface.h"

namespace qm {
namespace {

constexpr int kPageWidth = 1024;
/// A page starts this high, which holds the texts of a screen or two, and doubles as it fills: a new page is made and
/// uploaded whole on the frame that needs it. A larger first page makes the start later, since making a texture costs
/// in proportion to its size, and one of the full height would cost the first frame 8 MB. So the loading screen, whose
/// frames have time, grows it to what the home screen and a level fill (`growAhead`).
constexpr int kFirstPageHeight = 256;
constexpr int kWorkingPageHeight = 1024;
constexpr int kPageHeight = 2048;
/// A clear pixel around each glyph, for its edge to fade into.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
/// What a frame renders ahead, in pixels of glyphs: some tenths of a millisecond.
constexpr int kPixelsAheadPerFrame = 6000;

}  // namespace

std::size_t GlyphKeyHash::operator()(const GlyphKey& key) const {
    std::size_t hash = std::hash<const Typeface*>()(key.typeface);
    for (const std::size_t part : {std::size_t{key.letter}, std::size_t(key.pixelSize), std::size_t(key.outline)})
        hash = hash * 1000003 ^ part;
    return hash;
}

GlyphSize GlyphAtlas::sizeFor(float fontPixels, float outlineShare) {
    constexpr std::array kSizes{16, 22, 30, 40, 52, 68, 88, 116, 152, 200};
    constexpr float kOversampling = 1.4f, kSharpAnyway = 48;
    const float wanted = std::max(fontPixels, std::min(fontPixels * kOversampling, kSharpAnyway));
    const auto size = std::ranges::find_if(kSizes, [&](int candidate) { return candidate >= wanted; });
    const int pixelSize = size == kSizes.end() ? kSizes.back() : *size;
    const float outlinePixels = std::min(outlineShare, 1.f) * pixelSize;
    return {pixelSize, outlinePixels > 0 ? std::max(1, static_cast<int>(std::lround(outlinePixels))) : 0};
}

const Glyph& GlyphAtlas::get(const GlyphKey& key, Renderer& renderer) {
    if (const auto known = _tGlyphs.find(key); known != _tGlyphs.end()) return known->second;
    Glyph glyph = add(key, renderer);
    return _tGlyphs[key] = std::move(glyph);
}

void GlyphAtlas::renderAhead(TextAhead text) {
    if (text.layout) _tTextsAhead.push_back(std::move(text));
}

void GlyphAtlas::renderAhead(std::function<void()> ask) { _tAsks.push_back(std::move(ask)); }

std::shared_ptr<Texture> GlyphAtlas::growAhead() {
    if (!_pPage) startPage();
    if (_pPixels->height() >= kWorkingPageHeight) return nullptr;
    growPage(kWorkingPageHeight);
    return _pPage;
}

void GlyphAtlas::renderSomeAhead(Renderer& renderer) {
    if (!_tAsks.empty()) {
        const std::function<void()> ask = std::move(_tAsks.front());
        _tAsks.pop_front();
        return ask();
    }
    for (const TextAhead& text : std::exchange(_tTextsAhead, {})) {
        const float fontPixels = text.layout->fontSize * text.scale * renderer.getPixelsPerPoint();
        if (!(fontPixels >= 1)) continue;
        const GlyphSize size = sizeFor(fontPixels, text.outlineShare);
        for (const PlacedLetter& placed : text.layout->letters) {
            if (!placed.typeface) continue;
            if (size.outline > 0) _tKeysAhead.push_back({placed.typeface, placed.letter, size.pixelSize, size.outline});
            _tKeysAhead.push_back({placed.typeface, placed.letter, size.pixelSize, 0});
        }
    }
    for (int pixels = 0; pixels < kPixelsAheadPerFrame && !_tKeysAhead.empty(); _tKeysAhead.pop_front()) {
        if (_tGlyphs.contains(_tKeysAhead.front())) continue;
        const Glyph& glyph = get(_tKeysAhead.front(), renderer);
        pixels += glyph.frame.area.width * glyph.frame.area.height;
    }
}

Glyph GlyphAtlas::add(const GlyphKey& key, Renderer& renderer) {
    const GlyphImage image = key.typeface->render(key.letter, key.pixelSize, key.outline);
    const int width = image.pixels.width() + 2 * kMargin, height = image.pixels.height() + 2 * kMargin;
    if (image.pixels.width() == 0 || width > kPageWidth || height > kPageHeight) return {};

    const PixelRect area = allocate(width, height);
    for (int y = 0; y < image.pixels.height(); ++y) {
        std::copy_n(&image.pixels.at(0, y), image.pixels.width(),
                    &_pPixels->at(area.x + kMargin, area.y + kMargin + y));
    }
    renderer.refresh(*_pPage, area);
    return {{_pPage, area, {width, height}},
            {image.corner.x - kMargin, image.corner.y + kMargin - height, 1.f * width, 1.f * height}};
}

PixelRect GlyphAtlas::allocate(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        _tShelves, [&](const PixelRect& row) { return row.height == shelfHeight && row.width + width <= kPageWidth; });
    if (shelf == _tShelves.end()) {
        makeRoom(shelfHeight);
        shelf = _tShelves.insert(_tShelves.end(), {0, usedHeight(), 0, shelfHeight});
    }
    return {std::exchange(shelf->width, shelf->width + width), shelf->y, width, height};
}

int GlyphAtlas::usedHeight() const { return _tShelves.empty() ? 0 : _tShelves.back().y + _tShelves.back().height; }

void GlyphAtlas::makeRoom(int shelfHeight) {
    const auto fits = [&] { return usedHeight() + shelfHeight <= _pPage->getPixelsHigh(); };
    if (!_pPage) startPage();
    while (!fits() && _pPage->getPixelsHigh() < kPageHeight) growPage(2 * _pPixels->height());
    if (fits()) return;
    startPage();
    while (!fits()) growPage(2 * _pPixels->height());
}

void GlyphAtlas::startPage() {
    _tGlyphs.clear();
    _tShelves.clear();
    _pPixels = std::make_shared<Bitmap>(kPageWidth, kFirstPageHeight);
    _pPage = std::make_shared<Texture>(_pPixels);
}

void GlyphAtlas::growPage(int height) {
    auto pixels = std::make_shared<Bitmap>(kPageWidth, std::min(height, kPageHeight));
    std::copy_n(&_pPixels->at(0, 0), std::size_t{1} * _pPixels->width() * _pPixels->height(), &pixels->at(0, 0));
    _pPixels = std::move(pixels);
    _pPage = std::make_shared<Texture>(_pPixels);
    // The glyphs keep their places; what was drawn from the smaller page keeps that.
    for (auto& [key, glyph] : _tGlyphs) {
        if (glyph.frame) glyph.frame.texture = _pPage;
    }
}

}  // namespace qm
