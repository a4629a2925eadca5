#pragma once

#include <functional>
#include <string>

#include "data/themes/TableThemesInfo.h"

namespace qm {

class Label;

/// In the language of the word library.
std::string themeName(const ThemeInfo& theme);
/// Writes the name in the theme's own lettering.
void showThemeName(Label& label, const ThemeInfo& theme);

/// Closes the curtain, makes the theme the current one, runs `tidyUp` and opens the curtain again. The switch goes
/// through whatever has become of the screen that asked for it.
void switchThemeBehindCurtain(int themeID, std::function<void()> tidyUp);
/// The switch that the theme list leads to: it is logged, and takes the list and the settings away.
void selectTheme(int themeID);
void logThemeSelected(int themeID);

}  // namespace qm
