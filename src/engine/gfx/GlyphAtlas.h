#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/SpriteFrame.h"

namespace qm {

class Renderer;
class Typeface;
struct TextLayout;

struct GlyphKey {
    Typeface* typeface = nullptr;
    char32_t letter = 0;
    int pixelSize = 0;
    int outline = 0;

    bool operator==(const GlyphKey&) const = default;
};

/// Every letter drawn looks its glyph up on every frame.
struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const;
};

struct Glyph {
    /// Empty for a blank.
    SpriteFrame frame;
    /// Around the pen on the baseline, in pixels with y upwards.
    Rect box;
};

/// The size and outline, in pixels, that the glyphs of a text are rendered at.
struct GlyphSize {
    int pixelSize = 0;
    int outline = 0;
};

/// A text whose glyphs are to be rendered before it is first drawn.
struct TextAhead {
    std::shared_ptr<const TextLayout> layout;
    /// Of the window's own size, at which the text will be drawn.
    float scale = 1;
    /// The outline's width as a share of the font size; 0 for none.
    float outlineShare = 0;
};

/// White glyphs of all fonts and sizes on one shared page, so that texts draw in one batch. The page grows as it fills,
/// up to a size beyond which it starts afresh.
class GlyphAtlas {
public:
    /// For letters `fontPixels` high on screen. The sizes are few, so that labels share them, and small letters are
    /// rendered larger and filtered down, which keeps them sharp between pixels.
    static GlyphSize sizeFor(float fontPixels, float outlineShare);

    /// Renders the glyph on first use. Valid until the next call.
    const Glyph& get(const GlyphKey& key, Renderer& renderer);
    std::size_t getGlyphCount() const { return _tGlyphs.size(); }

    /// Has the text's glyphs rendered by renderSomeAhead, so that its first drawing finds them on the page.
    void renderAhead(TextAhead text);
    /// Runs `ask`, which asks for texts by the call above, on a frame of renderSomeAhead, and does nothing else on that
    /// frame: for texts that take a while to find and lay out.
    void renderAhead(std::function<void()> ask);
    /// Renders some of the glyphs asked for ahead, a few thousand pixels of them, for a frame that has time.
    void renderSomeAhead(Renderer& renderer);
    /// Grows the page to what the texts of the home screen and of a level fill, for a frame that has time to upload
    /// it: the new page, or null if it is that large already.
    std::shared_ptr<Texture> growAhead();
    bool hasGlyphsAhead() const { return !_tAsks.empty() || !_tTextsAhead.empty() || !_tKeysAhead.empty(); }

private:
    Glyph add(const GlyphKey& key, Renderer& renderer);
    PixelRect allocate(int width, int height);
    int usedHeight() const;
    /// Grows the page, or starts afresh once it has its full size, until a shelf that high fits below the others.
    void makeRoom(int shelfHeight);
    void startPage();
    /// A page so high, at most the full height, with the same glyphs in the same places.
    void growPage(int height);

    std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> _tGlyphs;
    std::shared_ptr<Bitmap> _pPixels;
    std::shared_ptr<Texture> _pPage;
    /// The rows of the page, each as wide as it is filled.
    std::vector<PixelRect> _tShelves;
    std::deque<std::function<void()>> _tAsks;
    /// Turned into glyphs' keys on the first frame that renders ahead, which knows the window's pixels.
    std::vector<TextAhead> _tTextsAhead;
    std::deque<GlyphKey> _tKeysAhead;
};

}  // namespace qm
