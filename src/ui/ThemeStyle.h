#pragma once

#include "data/themes/TableThemesInfo.h"

namespace qm {

class Label;

/// Gives a text a theme's font, size, colour, outline and line spacing.
void applyThemeStyle(Label& label, const ThemeTextStyle& style);

}  // namespace qm
