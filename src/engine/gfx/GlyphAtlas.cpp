#include "engine/gfx/GlyphAtlas.h"

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Typeface.h"

namespace qm {
namespace {

constexpr int kPageWidth = 1024;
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
        const auto usedHeight = [&] { return _tShelves.empty() ? 0 : _tShelves.back().y + _tShelves.back().height; };
        if (!_pPage || usedHeight() + shelfHeight > kPageHeight) startPage();
        shelf = _tShelves.insert(_tShelves.end(), {0, usedHeight(), 0, shelfHeight});
    }
    return {std::exchange(shelf->width, shelf->width + width), shelf->y, width, height};
}

void GlyphAtlas::startPage() {
    _tGlyphs.clear();
    _tShelves.clear();
    _pPixels = std::make_shared<Bitmap>(kPageWidth, kPageHeight);
    _pPage = std::make_shared<Texture>(_pPixels);
}

}  // namespace qm
