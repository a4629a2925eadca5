/*
 * Restyles a label by changing font, size and line spacing in a copy of its present format, which
 * keeps the format's other settings, and then sets colour and outline on the label.
 */
#include "ui/ThemeStyle.h"

#include "engine/gfx/Label.h"

namespace qm {

void applyThemeStyle(Label& label, const ThemeTextStyle& style) {
    TextFormat format = label.getFormat();
    format.font = style.fontFile;
    format.fontSize = style.fontSize;
    format.lineSpacing = style.lineSpace;
    label.setFormat(format);
    label.setTextColor(style.fontColor);
    label.enableOutline(style.outlineColor, style.outlineSize);
}

}  // namespace qm
