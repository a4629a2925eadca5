/*
 * Measures letters with one handle at a fixed large size and draws them with a small pool of
 * handles at the sizes asked for. Advances and kernings are measured once and kept as fractions of
 * the font size, though the kernings are dropped when they grow too many. Drawing stamps the
 * letter and its outline onto one bitmap, then crops it and works out where it lies from the pen.
 * The handles read the font from the bytes that the typeface holds, so those must outlive them.
 */
#include "engine/gfx/Typeface.h"

#include <SDL_ttf.h>
#include <utf8cpp/utf8/unchecked.h>

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "engine/io/FileUtils.h"

namespace qm {
namespace {

/// Each open font holds its own copy of the tables that shaping reads, some hundred kilobytes. Labels come in a few
/// sizes at a time, each with its outline.
constexpr std::size_t kMaxHandles = 4;

/// Large enough for whole pixels to be exact measures.
constexpr int kMeasuringSize = 1000;
constexpr std::size_t kMaxKernings = 8192;

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The pitch is in bytes and a pixel takes four, with alpha in the top byte.
std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x] >> 24;
}

/// Adds the surface's coverage, moved right and down by `offset`.
void stamp(const SDL_Surface& surface, int offset, Bitmap& target) {
    for (int y = 0; y < std::min(surface.h, target.height() - offset); ++y) {
        for (int x = 0; x < std::min(surface.w, target.width() - offset); ++x) {
            Color& pixel = target.at(x + offset, y + offset);
            // Sums stop at 255: 200 and 100 give 255, where a plain byte would wrap to 44.
            pixel = coverage(static_cast<std::uint8_t>(std::min(255, pixel.a + alphaAt(surface, x, y))));
        }
    }
}

// Ink in columns 3 to 5 and rows 2 to 6, with the pen at 2 and the baseline at 8, gives 3 by 5
// pixels and the corner {1, 6}: one right of the pen, six above the baseline.
GlyphImage cropped(const Bitmap& line, int penX, int baseline) {
    int left = line.width(), top = line.height(), right = 0, bottom = 0;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            if (line.at(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    // Stays 0 only when no pixel has ink, as for a space.
    if (right == 0) return {};
    GlyphImage image{Bitmap(right - left, bottom - top), {left - penX, baseline - top}};
    for (int y = top; y < bottom; ++y) std::copy_n(&line.at(left, y), right - left, &image.pixels.at(0, y - top));
    return image;
}

}  // namespace

/// The font at one size and outline at a time; it can be changed to another.
class Typeface::Handle {
public:
    Handle(const std::string& data, int pixelSize, int outline) : _nPixelSize(pixelSize), _nOutline(outline) {
        // SDL_ttf counts these calls, so each handle pairs its own with the TTF_Quit in its
        // destructor, even when the font does not open.
        TTF_Init();
        // The bytes are not copied, and SDL_ttf reads them for as long as the font is open. The 1
        // makes it close the stream itself.
        _pFont = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixelSize);
        if (!_pFont) return;
        TTF_SetFontHinting(_pFont, TTF_HINTING_NONE);
        if (outline > 0) TTF_SetFontOutline(_pFont, outline);
    }
    Handle(const Handle&) = delete;
    ~Handle() {
        TTF_CloseFont(_pFont);
        TTF_Quit();
    }

    TTF_Font* font() const { return _pFont; }

    bool isAt(int pixelSize, int outline) const { return _nPixelSize == pixelSize && _nOutline == outline; }

    void setSize(int pixelSize, int outline) {
        if (!_pFont) return;
        // Stores the new value and compares the old, so only what changed is set: going from size
        // 32 without outline to 32 with outline 2 leaves the size alone.
        if (std::exchange(_nPixelSize, pixelSize) != pixelSize) TTF_SetFontSize(_pFont, pixelSize);
        if (std::exchange(_nOutline, outline) != outline) TTF_SetFontOutline(_pFont, outline);
    }

    Metrics metrics(char32_t letter) const {
        Metrics m;
        TTF_GlyphMetrics32(_pFont, letter, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
        return m;
    }

    int width(const std::u32string& letters) const {
        std::string text;
        utf8::unchecked::utf32to8(letters.begin(), letters.end(), std::back_inserter(text));
        int width = 0;
        TTF_SizeUTF8(_pFont, text.c_str(), &width, nullptr);
        return width;
    }

    Surface render(char32_t letter) const {
        return {TTF_RenderGlyph32_Blended(_pFont, letter, {255, 255, 255, 255}), SDL_FreeSurface};
    }

private:
    TTF_Font* _pFont = nullptr;
    int _nPixelSize = 0;
    int _nOutline = 0;
};

Typeface::Typeface(const std::string& file) : _strFontData(FileUtils::getInstance().read(file).value_or("")) {
    auto handle = std::make_unique<Handle>(_strFontData, kMeasuringSize, 0);
    if (!handle->font()) {
        reportFault("font \"{}\" is missing or cannot be read", file);
        return;
    }
    _pMeasuring = std::move(handle);
    // An H that rises 700 pixels at the measuring size gives 0.7.
    _fCapHeight = 1.f * _pMeasuring->metrics(U'H').top / kMeasuringSize;
}

Typeface::~Typeface() = default;

bool Typeface::has(char32_t letter) const {
    return _tAdvances.contains(letter) || (isLoaded() && TTF_GlyphIsProvided32(_pMeasuring->font(), letter));
}

float Typeface::advance(char32_t letter) {
    if (const auto known = _tAdvances.find(letter); known != _tAdvances.end()) return known->second;
    if (!has(letter)) return 0;
    return _tAdvances[letter] = 1.f * _pMeasuring->metrics(letter).advance / kMeasuringSize;
}

float Typeface::kerning(char32_t left, char32_t right) {
    // Cleared before the new entry is made, so that the entry returned below stays valid.
    if (_tKernings.size() >= kMaxKernings) _tKernings.clear();
    // The left letter fills the upper 32 bits, so AV and VA are kept apart. The value starts at 0
    // and stays so without a font.
    const auto [entry, isNew] = _tKernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew && isLoaded()) {
        // SDL_ttf applies modern kerning tables only while it shapes a text, so the pair is measured as one, between
        // two letters that hide its overhangs.
        const Handle& font = *_pMeasuring;
        // The width expected without kerning; HH comes off because the two words hold four H's and
        // the one measured next holds two. With HAH 2050, HVH 2040 and HH 1400 it is 2690, so an
        // HAVH of 2620 gives -0.07.
        const int apart = font.width({U'H', left, U'H'}) + font.width({U'H', right, U'H'}) - font.width(U"HH");
        entry->second = 1.f * (font.width({U'H', left, right, U'H'}) - apart) / kMeasuringSize;
    }
    return entry->second;
}

Typeface::Handle& Typeface::handleFor(int pixelSize, int outline) {
    auto found = std::ranges::find_if(_tHandles, [&](const auto& handle) { return handle->isAt(pixelSize, outline); });
    if (found == _tHandles.end() && _tHandles.size() < kMaxHandles) {
        found = _tHandles.insert(_tHandles.end(), std::make_unique<Handle>(_strFontData, pixelSize, outline));
    } else if (found == _tHandles.end()) {
        // The pool is full, so the handle unused for longest is changed to this size.
        found = std::prev(_tHandles.end());
        (*found)->setSize(pixelSize, outline);
    }
    // Moves the handle to the front and keeps the order of the rest: using C in A B C D gives C A
    // B D.
    std::rotate(_tHandles.begin(), found, std::next(found));
    return *_tHandles.front();
}

GlyphImage Typeface::render(char32_t letter, int pixelSize, int outline) {
    // This reference must last through the second handleFor below. It does, since this handle is
    // now first and only the last of a full pool is changed, so the pool needs room for at least
    // two.
    const Handle& plain = handleFor(pixelSize, 0);
    const Surface body = plain.font() ? plain.render(letter) : Surface(nullptr, SDL_FreeSurface);
    if (!body) return {};

    // Room for the outline on every side; the body moves in by that much so that it lies within
    // its border.
    Bitmap line(body->w + 2 * outline, body->h + 2 * outline);
    stamp(*body, outline, line);
    if (outline > 0) {
        if (const Surface border = handleFor(pixelSize, outline).render(letter)) stamp(*border, 0, line);
    }
    const Metrics metrics = plain.metrics(letter);
    // A letter that reaches left of the pen starts its surface at its ink, so the pen lies further
    // in: a left of -3 with an outline of 2 puts it at 5. Likewise a letter taller than the ascent
    // pushes the baseline down.
    return cropped(line, outline + std::max(0, -metrics.left),
                   outline + std::max(TTF_FontAscent(plain.font()), metrics.top));
}

}  // namespace qm
