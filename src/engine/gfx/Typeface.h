#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Bitmap.h"

namespace qm {

/// A letter's coverage, and where its top left corner lies from the pen on the baseline (in pixels, y upwards).
struct GlyphImage {
    Bitmap pixels{0, 0};
    Vec2 corner;
};

/// One font file. Its measures are fractions of the font size and unhinted, so text takes the same room at any
/// resolution. A missing file is a fault, and the typeface then has no letters.
class Typeface {
public:
    explicit Typeface(const std::string& file);
    ~Typeface();

    bool isLoaded() const { return _pMeasuring != nullptr; }
    bool has(char32_t letter) const;
    float advance(char32_t letter);
    float kerning(char32_t left, char32_t right);
    float capHeight() const { return _fCapHeight; }

    /// With an outline, the whole silhouette grown by that many pixels.
    GlyphImage render(char32_t letter, int pixelSize, int outline);

private:
    class Handle;

    Handle& handleFor(int pixelSize, int outline);

    std::string _strFontData;
    std::unique_ptr<Handle> _pMeasuring;
    /// For rendering, the latest used first. The last is changed to the next size that none of them has.
    std::vector<std::unique_ptr<Handle>> _tHandles;
    std::unordered_map<char32_t, float> _tAdvances;
    std::unordered_map<std::uint64_t, float> _tKernings;
    float _fCapHeight = 0;
};

}  // namespace qm
