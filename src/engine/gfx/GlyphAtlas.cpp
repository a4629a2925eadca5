#include "engine/gfx/GlyphAtlas.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Typeface.h"

namespace qm {
namespace {

constexpr int kPageWidth = 1024;
/// A page starts this high, which holds the texts of a screen or two, and doubles as it fills: a new page is made and
/// uploaded whole on the frame that needs it, and one of the full height would cost the first frame 8 MB.
constexpr int kFirstPageHeight = 256;
constexpr int kPageHeight = 2048;
/// A clear pixel around each glyph, for its edge to fade into.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

}  // namespace

const Glyph& GlyphAtlas::get(const GlyphKey& key, Renderer& renderer) {
    if (const auto known = _tGlyphs.find(key); known != _tGlyphs.end()) return known->second;
    Glyph glyph = add(key, renderer);
    return _tGlyphs[key] = std::move(glyph);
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
    while (!fits() && _pPage->getPixelsHigh() < kPageHeight) growPage();
    if (fits()) return;
    startPage();
    while (!fits()) growPage();
}

void GlyphAtlas::startPage() {
    _tGlyphs.clear();
    _tShelves.clear();
    _pPixels = std::make_shared<Bitmap>(kPageWidth, kFirstPageHeight);
    _pPage = std::make_shared<Texture>(_pPixels);
}

void GlyphAtlas::growPage() {
    auto pixels = std::make_shared<Bitmap>(kPageWidth, std::min(2 * _pPixels->height(), kPageHeight));
    std::copy_n(&_pPixels->at(0, 0), std::size_t{1} * _pPixels->width() * _pPixels->height(), &pixels->at(0, 0));
    _pPixels = std::move(pixels);
    _pPage = std::make_shared<Texture>(_pPixels);
    // The glyphs keep their places; what was drawn from the smaller page keeps that.
    for (auto& [key, glyph] : _tGlyphs) {
        if (glyph.frame) glyph.frame.texture = _pPage;
    }
}

}  // namespace qm
