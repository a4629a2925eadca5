#include "engine/gfx/Label.h"

#include "base/Log.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextLayout.h"
#include "engine/scene/Director.h"

namespace qm {
namespace {

/// The size to render glyphs at for letters that many pixels high on screen. There are few, so that labels share
/// them. Small letters are rendered larger and filtered down, which keeps them sharp between pixels.
int rasterSizeFor(float pixels) {
    constexpr std::array kSizes{16, 22, 30, 40, 52, 68, 88, 116, 152, 200};
    constexpr float kOversampling = 1.4f, kSharpAnyway = 48;
    const float wanted = std::max(pixels, std::min(pixels * kOversampling, kSharpAnyway));
    const auto size = std::ranges::find_if(kSizes, [&](int candidate) { return candidate >= wanted; });
    return size == kSizes.end() ? kSizes.back() : *size;
}

void drawLetters(Renderer& renderer, const TextLayout& layout, int rasterSize, int outline, Vec2 offset,
                 const DrawState& state) {
    if (state.color.a == 0) return;
    GlyphAtlas& atlas = FontCache::getInstance().getAtlas();
    const float pointsPerPixel = layout.fontSize / rasterSize;
    for (const PlacedLetter& placed : layout.letters) {
        if (!placed.typeface) continue;
        const Glyph& glyph = atlas.get({placed.typeface, placed.letter, rasterSize, outline}, renderer);
        const Vec2 pen = placed.pen + offset;
        renderer.drawFrame(glyph.frame, Affine{pointsPerPixel, 0, 0, pointsPerPixel, pen.x, pen.y}.apply(glyph.box),
                           state);
    }
}

}  // namespace

Label::Label() : Label("", kTextFont, TextFormat{}.fontSize) {}

Label::Label(std::string text, std::string font, float fontSize) : _tFormat{std::move(font), fontSize} {
    setAnchorPoint({0.5f, 0.5f});
    setString(std::move(text));
}

void Label::setString(std::string text) {
    if (_pLayout && text == _strText) return;
    _strText = std::move(text);
    layOut();
    if (!_bOutsideText && !_pLayout->missing.empty()) {
        reportFault("no font has U+{:04X} of the text \"{}\"", static_cast<std::uint32_t>(_pLayout->missing[0]),
                    _strText);
    }
}

void Label::setFormat(const TextFormat& format) {
    if (format == _tFormat) return;
    _tFormat = format;
    layOut();
}

void Label::layOut() {
    _pLayout = std::make_shared<const TextLayout>(layOutText(_strText, _tFormat));
    SceneNode::setContentSize(_pLayout->contentSize);
}

void Label::enableOutline(Color color, float width) {
    _tOutlineColor = color;
    _fOutlineWidth = width;
}

void Label::enableShadow(Color color, Vec2 offset) {
    _tShadowColor = color;
    _tShadowOffset = offset;
}

Size Label::getTextSize() const { return _pLayout->textSize; }

int Label::getLineCount() const { return _pLayout->lineCount; }

bool Label::isOverflowing() const { return _pLayout->overflowing; }

float Label::getShrinkFactor() const { return _tFormat.fontSize > 0 ? _pLayout->fontSize / _tFormat.fontSize : 1; }

Vec2 Label::getCaretPosition(std::size_t characterIndex) const {
    const PlacedLetter& placed = _pLayout->letters[std::min(characterIndex, _pLayout->letters.size() - 1)];
    return placed.pen + Vec2{0, _pLayout->capHeight / 2};
}

float Label::chooseRasterScale(float pixelsPerPoint, float windowPixelsPerPoint) {
    const long frame = Director::getInstance().getFrameCount();
    const bool scaling = frame == _nDrawnFrame + 1 && std::abs(pixelsPerPoint - _fDrawnScale) > 1e-4f;
    // While the scale moves, as in a pop-in, one rendering at the natural size or above serves every step.
    _fRasterScale = scaling ? std::max(_fRasterScale, windowPixelsPerPoint) : pixelsPerPoint;
    _nDrawnFrame = frame;
    _fDrawnScale = pixelsPerPoint;
    return _fRasterScale;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const float pixelsPerPoint = renderer.getPixelsPerPoint() * scaleOf(state.transform);
    if (_strText.empty() || !(pixelsPerPoint * _pLayout->fontSize >= 1)) return;

    const int size =
        rasterSizeFor(_pLayout->fontSize * chooseRasterScale(pixelsPerPoint, renderer.getPixelsPerPoint()));
    const float outlinePixels = std::min(_fOutlineWidth / _tFormat.fontSize, 1.f) * size;
    const int outline = outlinePixels > 0 ? std::max(1, static_cast<int>(std::lround(outlinePixels))) : 0;
    const auto colored = [&](Color color) { return DrawState{state.transform, state.color * color}; };

    drawLetters(renderer, *_pLayout, size, outline, _tShadowOffset, colored(_tShadowColor));
    if (outline > 0) drawLetters(renderer, *_pLayout, size, outline, {}, colored(_tOutlineColor));
    drawLetters(renderer, *_pLayout, size, 0, {}, colored(_tTextColor));
}

}  // namespace qm
