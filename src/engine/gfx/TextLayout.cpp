#include "engine/gfx/TextLayout.h"

#include <utf8cpp/utf8/unchecked.h>

#include "engine/gfx/FontCache.h"
#include "engine/gfx/Typeface.h"

namespace qm {
namespace {

constexpr float kLineHeight = 1.25f;
/// The part of a line's height that holds no ink, and so may reach beyond the box.
constexpr float kLeading = kLineHeight - 1;
constexpr float kSmallestShrink = 0.4f;
constexpr float kShrinkStep = 0.025f;
constexpr float kTolerance = 0.01f;

/// A character's measures, as fractions of the font size.
struct Measured {
    char32_t letter = 0;
    Typeface* typeface = nullptr;
    /// From the character before, unless a line starts here.
    float kerning = 0;
    float advance = 0;
};

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// As a fraction of the font size, without the spaces at which it was wrapped.
    float width = 0;
    bool splitsWord = false;
};

std::u32string decode(std::string_view text) {
    std::string valid;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), U'?');
    std::u32string letters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(letters));
    return letters;
}

bool isBlank(char32_t letter) {
    return letter == U' ' || letter == U'\t' || letter == U'\u00A0' || letter == U'\u202F';
}

std::vector<Measured> measure(std::string_view text, Typeface& preferred, std::u32string& missing) {
    std::vector<Measured> letters;
    for (char32_t letter : decode(text)) {
        if (isBlank(letter) || letter < U' ' || !preferred.isLoaded()) {
            letters.push_back({letter, nullptr, 0, isBlank(letter) ? preferred.advance(U' ') : 0});
            continue;
        }
        Typeface* typeface = FontCache::getInstance().findTypefaceWith(letter, preferred);
        if (!typeface) {
            missing += std::exchange(letter, U'?');
            typeface = &preferred;
        }
        const bool kerned = !letters.empty() && letters.back().typeface == typeface;
        letters.push_back({letter, typeface, kerned ? typeface->kerning(letters.back().letter, letter) : 0,
                           typeface->advance(letter)});
    }
    return letters;
}

/// After a space or a word's hyphen, but never so as to part French spaced punctuation from its word.
bool mayBreakBefore(const std::vector<Measured>& letters, std::size_t i) {
    const char32_t before = letters[i - 1].letter, beforeThat = i > 1 ? letters[i - 2].letter : U' ';
    if (std::u32string_view(U" !?:;»").find(letters[i].letter) != std::u32string_view::npos) return false;
    return (before == U' ' && beforeThat != U'«') || (before == U'-' && beforeThat != U' ');
}

Line nextLine(const std::vector<Measured>& letters, std::size_t begin, float maxWidth) {
    std::optional<Line> atLastBreak;
    float pen = 0, inked = 0;
    for (std::size_t i = begin; i < letters.size(); ++i) {
        const Measured& next = letters[i];
        if (next.letter == U'\n') return {begin, i + 1, inked};
        if (i > begin && mayBreakBefore(letters, i)) atLastBreak = Line{begin, i, inked};
        pen += next.advance + (i > begin ? next.kerning : 0);
        if (next.letter == U' ') continue;
        if (pen > maxWidth && i > begin) return atLastBreak.value_or(Line{begin, i, inked, true});
        inked = pen;
    }
    return {begin, letters.size(), pen > maxWidth ? inked : pen};
}

/// The width of the letters from `begin` to the last that leaves ink before `end`.
float inkedWidth(const std::vector<Measured>& letters, std::size_t begin, std::size_t end) {
    float pen = 0, inked = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += letters[i].advance + (i > begin ? letters[i].kerning : 0);
        if (letters[i].letter != U' ') inked = pen;
    }
    return inked;
}

/// A last line of one word reads as if something had been cut off, so the line before gives it its own last word
/// when the two still fit on it. A line that the text itself ends stays as it is.
void keepTheLastWordCompany(const std::vector<Measured>& letters, std::vector<Line>& lines, float maxWidth) {
    if (lines.size() < 2) return;
    const Line& last = lines.back();
    const Line& before = lines[lines.size() - 2];
    if (before.splitsWord || letters[before.end - 1].letter == U'\n' || last.end != letters.size()) return;
    for (std::size_t i = last.begin + 1; i < last.end; ++i) {
        if (mayBreakBefore(letters, i)) return;
    }
    for (std::size_t i = before.end - 1; i > before.begin; --i) {
        if (!mayBreakBefore(letters, i)) continue;
        const Line joined = nextLine(letters, i, maxWidth);
        if (joined.end != letters.size() || joined.splitsWord) return;
        lines.back() = joined;
        lines[lines.size() - 2] = {before.begin, i, inkedWidth(letters, before.begin, i)};
        return;
    }
}

std::vector<Line> breakLines(const std::vector<Measured>& letters, const TextFormat& format, float fontSize) {
    const float maxWidth = format.wrap && format.box.width > 0 ? (format.box.width + kTolerance) / fontSize : INFINITY;
    std::vector<Line> lines{nextLine(letters, 0, maxWidth)};
    while (lines.back().end < letters.size()) lines.push_back(nextLine(letters, lines.back().end, maxWidth));
    keepTheLastWordCompany(letters, lines, maxWidth);
    if (!letters.empty() && letters.back().letter == U'\n') lines.push_back({letters.size(), letters.size()});
    return lines;
}

/// The lines at one font size.
struct Block {
    Block(const std::vector<Measured>& letters, const TextFormat& format, float shrink)
        : fontSize(format.fontSize * shrink),
          pitch(fontSize * kLineHeight + format.lineSpacing * shrink),
          lines(breakLines(letters, format, fontSize)),
          size(std::ranges::max(lines, {}, &Line::width).width * fontSize,
               fontSize * kLineHeight + pitch * (lines.size() - 1)) {}

    bool overflows(Size box) const {
        return (box.width > 0 && size.width > box.width + 2 * kTolerance) ||
               (box.height > 0 && size.height - fontSize * kLeading > box.height + kTolerance);
    }
    bool splitsWord() const { return std::ranges::any_of(lines, &Line::splitsWord); }

    float fontSize;
    float pitch;
    std::vector<Line> lines;
    Size size;
};

Block fit(const std::vector<Measured>& letters, const TextFormat& format) {
    if (!format.shrinkToFit || letters.empty()) return {letters, format, 1};
    // Smaller letters read better than a split word, so splitting is the last resort.
    for (const bool maySplit : {false, true}) {
        for (float shrink = 1; shrink > kSmallestShrink; shrink -= kShrinkStep) {
            Block block(letters, format, shrink);
            if (!block.overflows(format.box) && (maySplit || !block.splitsWord())) return block;
        }
    }
    return {letters, format, kSmallestShrink};
}

/// The share of the spare room that goes before the text.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<int>(alignment) / 2.f;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format) {
    TextLayout layout;
    std::vector<Measured> letters;
    if (!text.empty()) {
        Typeface& typeface = FontCache::getInstance().getTypeface(format.font);
        letters = measure(text, typeface, layout.missing);
        layout.capHeight = typeface.capHeight();
    }
    const Block block = fit(letters, format);
    layout.fontSize = block.fontSize;
    layout.capHeight *= block.fontSize;
    layout.textSize = block.size;
    layout.contentSize = {format.box.width > 0 ? format.box.width : block.size.width,
                          format.box.height > 0 ? format.box.height : block.size.height};
    layout.lineCount = static_cast<int>(block.lines.size());
    layout.overflowing = !letters.empty() && block.overflows(format.box);

    const float top =
        layout.contentSize.height - (layout.contentSize.height - block.size.height) * shareBefore(format.vertical);
    Vec2 pen{0, top - (block.fontSize * kLineHeight + layout.capHeight) / 2 + block.pitch};
    for (const Line& line : block.lines) {
        pen = {(layout.contentSize.width - line.width * block.fontSize) * shareBefore(format.horizontal),
               pen.y - block.pitch};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen.x += letters[i].kerning * block.fontSize;
            layout.letters.push_back({letters[i].letter, letters[i].typeface, pen});
            pen.x += letters[i].advance * block.fontSize;
        }
    }
    layout.letters.push_back({0, nullptr, pen});
    return layout;
}

}  // namespace qm
