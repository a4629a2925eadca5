#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/gfx/SpriteFrame.h"

namespace qm {

class Renderer;
class Typeface;

struct GlyphKey {
    Typeface* typeface = nullptr;
    char32_t letter = 0;
    int pixelSize = 0;
    int outline = 0;

    auto operator<=>(const GlyphKey&) const = default;
};

struct Glyph {
    /// Empty for a blank.
    SpriteFrame frame;
    /// Around the pen on the baseline, in pixels with y upwards.
    Rect box;
};

/// White glyphs of all fonts and sizes on one shared page, so that texts draw in one batch. The page grows as it fills,
/// up to a size beyond which it starts afresh.
class GlyphAtlas {
public:
    /// Renders the glyph on first use. Valid until the next call.
    const Glyph& get(const GlyphKey& key, Renderer& renderer);
    std::size_t getGlyphCount() const { return _tGlyphs.size(); }

private:
    Glyph add(const GlyphKey& key, Renderer& renderer);
    PixelRect allocate(int width, int height);
    int usedHeight() const;
    /// Grows the page, or starts afresh once it has its full size, until a shelf that high fits below the others.
    void makeRoom(int shelfHeight);
    void startPage();
    /// A page twice as high with the same glyphs in the same places.
    void growPage();

    std::map<GlyphKey, Glyph> _tGlyphs;
    std::shared_ptr<Bitmap> _pPixels;
    std::shared_ptr<Texture> _pPage;
    /// The rows of the page, each as wide as it is filled.
    std::vector<PixelRect> _tShelves;
};

}  // namespace qm
