/*
 * Lays text out when its string or format changes, and draws the resulting letters from the shared
 * glyph atlas. The getters and the drawing read one layout, which is replaced as a whole and never
 * altered, so the constructor makes the first one. Colours, outline and shadow stay out of it and
 * take effect at the next draw. The label also remembers its last drawn frame and scale, to choose
 * the size its glyphs are rendered at.
 */
#include "engine/gfx/Label.h"

#include "base/Log.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextLayout.h"
#include "engine/scene/Director.h"

namespace qm {
namespace {

void drawLetters(Renderer& renderer, const TextLayout& layout, int rasterSize, int outline, Vec2 offset,
                 const DrawState& state) {
    if (state.color.a == 0) return;
    GlyphAtlas& atlas = FontCache::getInstance().getAtlas();
    // Glyph boxes are in pixels of the rendered size. A 20 point text rendered at 52 pixels has a
    // factor of 20 / 52, so a box 26 pixels wide covers 10 points.
    const float pointsPerPixel = layout.fontSize / rasterSize;
    for (const PlacedLetter& placed : layout.letters) {
        if (!placed.typeface) continue;
        // The reference holds only until the next get, so each glyph is drawn before the next is
        // looked up.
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
    // The first call must go on even for an empty text, which equals the initial string, or there
    // would be no layout.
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
    // The base method, because the label's own override would take the measured size for a new
    // box.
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

// A text set at 24 and laid out at 18 gives 0.75; a font size of 0 gives 1 instead of a division
// by zero.
float Label::getShrinkFactor() const { return _tFormat.fontSize > 0 ? _pLayout->fontSize / _tFormat.fontSize : 1; }

Vec2 Label::getCaretPosition(std::size_t characterIndex) const {
    // An index past the end takes the last entry, so the layout must hold at least one.
    const PlacedLetter& placed = _pLayout->letters[std::min(characterIndex, _pLayout->letters.size() - 1)];
    return placed.pen + Vec2{0, _pLayout->capHeight / 2};
}

// At 2 pixels per point, a text popping in from half size starts at 1 but is rendered for 2, and
// keeps that until its scale rests for a frame.
float Label::chooseRasterScale(float pixelsPerPoint, float windowPixelsPerPoint) {
    const long frame = Director::getInstance().getFrameCount();
    const bool shownBefore = frame == _nDrawnFrame + 1;
    const bool scaling = shownBefore && std::abs(pixelsPerPoint - _fDrawnScale) > 1e-4f;
    // While the scale moves, as in a pop-in, one rendering at the natural size or above serves every step; and a text
    // that first shows smaller than that is taken to pop in, so that its first step needs no rendering of its own.
    if (!shownBefore) {
        _fRasterScale = std::max(pixelsPerPoint, windowPixelsPerPoint);
    } else {
        _fRasterScale = scaling ? std::max(_fRasterScale, windowPixelsPerPoint) : pixelsPerPoint;
    }
    _nDrawnFrame = frame;
    _fDrawnScale = pixelsPerPoint;
    return _fRasterScale;
}

// Measured against the size asked for, so the outline thins along with a shrunk text.
float Label::outlineShare() const { return _tFormat.fontSize > 0 ? _fOutlineWidth / _tFormat.fontSize : 0; }

void Label::renderGlyphsAhead(float scale) const {
    if (_strText.empty()) return;
    GlyphAtlas& atlas = FontCache::getInstance().getAtlas();
    // A text that first shows smaller than its natural size is drawn from that size while it grows.
    if (scale < 1) atlas.renderAhead({_pLayout, 1, outlineShare()});
    atlas.renderAhead({_pLayout, scale, outlineShare()});
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const float pixelsPerPoint = renderer.getPixelsPerPoint() * scaleOf(state.transform);
    // Written as a negation so that a scale that is not a number also draws nothing.
    if (_strText.empty() || !(pixelsPerPoint * _pLayout->fontSize >= 1)) return;

    const GlyphSize glyphs = GlyphAtlas::sizeFor(
        _pLayout->fontSize * chooseRasterScale(pixelsPerPoint, renderer.getPixelsPerPoint()), outlineShare());
    const int size = glyphs.pixelSize, outline = glyphs.outline;
    const auto colored = [&](Color color) { return DrawState{state.transform, state.color * color}; };

    // From back to front; the shadow uses the outlined glyphs, so that it matches the outline's
    // shape.
    drawLetters(renderer, *_pLayout, size, outline, _tShadowOffset, colored(_tShadowColor));
    if (outline > 0) drawLetters(renderer, *_pLayout, size, outline, {}, colored(_tOutlineColor));
    drawLetters(renderer, *_pLayout, size, 0, {}, colored(_tTextColor));
}

}  // namespace qm
