#pragma once

#include <memory>
#include <string>

#include "engine/gfx/TextStyle.h"
#include "engine/scene/SceneNode.h"

namespace qm {

struct TextLayout;

/// UTF-8 text, anchored at its centre. Its content size is its box, or the text's own size along a side for which
/// the box is 0. A line is 1.25 times the font size high, with the capitals in its middle.
class Label : public SceneNode {
public:
    Label();
    /// `font` is a name of TextStyle.h, with or without a folder.
    Label(std::string text, std::string font, float fontSize);

    const std::string& getString() const { return _strText; }
    void setString(std::string text);
    /// For text that we did not write, such as a name: a letter that the fonts lack is then no fault. Set it before
    /// the text. Such a letter shows as "?" either way.
    void setOutsideText(bool outside) { _bOutsideText = outside; }

    const TextFormat& getFormat() const { return _tFormat; }
    void setFormat(const TextFormat& format);
    void setFontName(std::string font) { change(&TextFormat::font, std::move(font)); }
    float getFontSize() const { return _tFormat.fontSize; }
    void setFontSize(float size) { change(&TextFormat::fontSize, size); }
    /// Sets the box. setContentSize does the same.
    void setDimensions(Size box) { change(&TextFormat::box, box); }
    void setContentSize(Size size) override { setDimensions(size); }
    void setHorizontalAlignment(HAlign alignment) { change(&TextFormat::horizontal, alignment); }
    void setVerticalAlignment(VAlign alignment) { change(&TextFormat::vertical, alignment); }
    void setLineSpacing(float spacing) { change(&TextFormat::lineSpacing, spacing); }
    void setWrapEnabled(bool wrap) { change(&TextFormat::wrap, wrap); }
    void setShrinkToFit(bool shrink) { change(&TextFormat::shrinkToFit, shrink); }

    /// The letters' own colour; setColor tints them together with outline and shadow.
    Color getTextColor() const { return _tTextColor; }
    void setTextColor(Color color) { _tTextColor = color; }
    /// A width of 0 takes it away. Neither outline nor shadow counts in the size.
    void enableOutline(Color color, float width);
    /// A clear colour takes it away.
    void enableShadow(Color color, Vec2 offset = {0, -2});

    /// What the lines take up, whatever the box.
    Size getTextSize() const;
    int getLineCount() const;
    /// Whether the text, after any shrinking, reaches beyond the box.
    bool isOverflowing() const;
    /// 1 unless the text was shrunk to fit.
    float getShrinkFactor() const;
    /// The middle of a caret before the character of that index, or after the last, in the label's own space.
    Vec2 getCaretPosition(std::size_t characterIndex) const;

    /// Has the glyphs rendered, a few a frame, that the text will draw once it shows at `scale` times the window's
    /// size, and those that it pops in from; so that its first frames find them.
    void renderGlyphsAhead(float scale) const;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    template <class T>
    void change(T TextFormat::*field, T value) {
        TextFormat format = _tFormat;
        format.*field = std::move(value);
        setFormat(format);
    }

    void layOut();
    float outlineShare() const;
    float chooseRasterScale(float pixelsPerPoint, float windowPixelsPerPoint);

    std::string _strText;
    TextFormat _tFormat;
    std::shared_ptr<const TextLayout> _pLayout;
    Color _tTextColor;
    Color _tOutlineColor;
    Color _tShadowColor = kBlack.withAlpha(0);
    Vec2 _tShadowOffset;
    float _fOutlineWidth = 0;
    bool _bOutsideText = false;

    float _fRasterScale = 0;
    float _fDrawnScale = 0;
    long _nDrawnFrame = -2;
};

}  // namespace qm
