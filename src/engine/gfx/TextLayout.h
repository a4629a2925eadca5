#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/TextStyle.h"

namespace qm {

class Typeface;

struct PlacedLetter {
    char32_t letter = 0;
    /// Null for what leaves no ink.
    Typeface* typeface = nullptr;
    /// On the baseline, from the bottom left of the content.
    Vec2 pen;
};

/// Where each character of a text goes. Needs no window.
struct TextLayout {
    /// One for each character, and one more where the next would go.
    std::vector<PlacedLetter> letters;
    /// The characters that no font has.
    std::u32string missing;
    Size contentSize;
    Size textSize;
    /// After shrinking.
    float fontSize = 0;
    float capHeight = 0;
    int lineCount = 0;
    bool overflowing = false;
};

TextLayout layOutText(std::string_view text, const TextFormat& format);

}  // namespace qm
