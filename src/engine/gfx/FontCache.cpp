/*
 * Finds typefaces by name or by letter and loads each on first use, after which the cache owns it
 * and hands out the same one. Both lookups go through the order of the font table, whose index is
 * also the slot of the loaded typeface.
 */
#include "engine/gfx/FontCache.h"

#include "base/Log.h"
#include "engine/gfx/TextStyle.h"
#include "engine/gfx/Typeface.h"

namespace qm {
namespace {

struct FontFile {
    const char* name;
    const char* file;
};

// Order matters: the first entry stands in for unknown names, and a search by letter loads entries
// from the top until one has it.
constexpr std::array<FontFile, 4> kFonts{{
    {kTextFont, "Nunito-Bold.ttf"},
    {kTitleFont, "Baloo2-ExtraBold.ttf"},
    {kHeavyTextFont, "Nunito-ExtraBold.ttf"},
    // Read only when a text has a letter that the others lack, as Chinese ones do.
    {"fallback.ttf", "DroidSansFallback.ttf"},
}};

}  // namespace

FontCache::FontCache() = default;

FontCache::~FontCache() = default;

Typeface& FontCache::typefaceAt(std::size_t index) {
    if (!_tTypefaces[index]) _tTypefaces[index] = std::make_unique<Typeface>(kFonts[index].file);
    return *_tTypefaces[index];
}

Typeface& FontCache::getTypeface(std::string_view name) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string_view file = name.substr(name.rfind('/') + 1);
    for (std::size_t i = 0; i < kFonts.size(); ++i) {
        if (file == kFonts[i].name || file == kFonts[i].file) return typefaceAt(i);
    }
    reportFault("font \"{}\" is unknown", name);
    return typefaceAt(0);
}

Typeface* FontCache::findTypefaceWith(char32_t letter, Typeface& preferred) {
    if (preferred.has(letter)) return &preferred;
    for (std::size_t i = 0; i < kFonts.size(); ++i) {
        if (typefaceAt(i).has(letter)) return &typefaceAt(i);
    }
    // By now every font has been loaded, and the caller must handle the null.
    return nullptr;
}

}  // namespace qm
