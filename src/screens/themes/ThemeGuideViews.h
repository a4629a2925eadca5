#pragma once

#include <array>

#include "ui/Csb.h"

// The layouts of a first choice among four themes. No screen shows them.

namespace qm {

/// Draws from the theme list's sheets.
struct ThemeSelectGuideDialogViewCsb : Csb {
    SceneNode* _pImageBG = find("Image_bg");
    Button* _pButtonClose = find<Button>("Button_close");
    Text* _pTextTitle = find<Text>("themes_Text");
    std::array<Button*, 4> _tButtonThemes{find<Button>("Button_theme_3"), find<Button>("Button_theme_14"),
                                          find<Button>("Button_theme_9"), find<Button>("Button_theme_15")};
    std::array<Text*, 4> _tTextThemes{find<Text>("Text_theme_3"), find<Text>("Text_theme_14"),
                                      find<Text>("Text_theme_9"), find<Text>("Text_theme_15")};
    SceneNode* _pSpriteSelected = find("Sprite_selected");
};

/// Draws from the purchase dialog's sheets.
struct ThemeSelectGuideDetailDialogViewCsb : Csb {
    SceneNode* _pImageBG = find("Image_bg");
    Button* _pButtonClose = find<Button>("Button_close");
    Button* _pButtonUseIt = find<Button>("Button_useit");
    ImageView* _pPreview = find<ImageView>("preview");
    SceneNode* _pNamePlate = find("themediban");
    Text* _pTextName = find<Text>("themes_name");
    Text* _pTextTitle = find<Text>("themes_Text");
};

}  // namespace qm
