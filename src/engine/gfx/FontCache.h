#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "base/Service.h"
#include "engine/gfx/GlyphAtlas.h"

namespace qm {

class Typeface;

/// The game's fonts and the atlas that their glyphs are drawn from.
class FontCache : public Service<FontCache> {
public:
    FontCache();
    ~FontCache();

    /// By a name of TextStyle.h or by its real file name. An unknown name is a fault and gives the text font.
    Typeface& getTypeface(std::string_view name);
    /// `preferred` if it has the letter, else another that does, else null.
    Typeface* findTypefaceWith(char32_t letter, Typeface& preferred);

    GlyphAtlas& getAtlas() { return _tAtlas; }

private:
    Typeface& typefaceAt(std::size_t index);

    std::array<std::unique_ptr<Typeface>, 4> _tTypefaces;
    GlyphAtlas _tAtlas;
};

}  // namespace qm
