#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/Language.h"
#include "data/themes/ThemeTerms.h"
#include "engine/scene/Geometry.h"

namespace qm {

/// How a theme writes one text. Lengths are in points.
struct ThemeTextStyle {
    const char* fontFile = "";
    float fontSize = 0;
    Color fontColor;
    float outlineSize = 0;  ///< 0: no outline.
    Color outlineColor;
    float lineSpace = 0;
};

/// The line that follows the finger across the wheel.
struct ThemeLineInfo {
    Color color;
    /// Drawn a little wider underneath, so that a pale line shows on the pale wheel and a dark one on a tile.
    Color edgeColor;
};

/// What a theme asks of the HUD and the grid. Positions are not among them: those belong to the layouts.
struct ThemeUIInfo {
    struct Scaled {
        float scale = 1;
    };
    struct Ordered {
        int zorder = 0;  ///< 1: above the rest of the HUD; anything else: below it.
    };
    struct Margin {
        float zoom = 1;  ///< Free cells kept on each side when the grid is fitted to its area.
    };

    Scaled calendarIcon;
    ThemeTextStyle challengeTitleText;
    Scaled menuButton;
    Ordered extraButton;
    ThemeTextStyle extraButtonText;
    Scaled coinIcon;
    ThemeTextStyle coinText;
    Scaled addButton;
    ThemeTextStyle askButtonText;
    ThemeTextStyle freeHintButtonText;
    ThemeTextStyle hintCostNode;
    ThemeTextStyle hintTimeCost;
    ThemeTextStyle magicFinger;
    Scaled redPoint{0.5f};
    Margin answerZone;
};

/// One theme. All themes share the tiles and letters; each has its own line, HUD colours, letter effect and pictures.
struct ThemeInfo : ThemeTerms {
    PerLanguage<const char*> Name;  ///< By the word library's flag.
    int Priority = 0;               ///< Its place in the list, ascending.
    ThemeTextStyle SelectItemFontInfo;
    ThemeLineInfo LineInfo;
    ThemeUIInfo UIInfo;

    std::string ButtonNormalRes() const;
    std::string ButtonPressRes() const { return ButtonNormalRes(); }
    std::string ButtonDisableRes() const;
    std::string SettingDialog2ButtonNormalRes() const;
    std::string SettingDialog2ButtonPressRes() const;
    std::string SettingDialog3ButtonNormalRes() const;
    std::string SettingDialog3ButtonPressRes() const;
    /// The clip that the letter-effect layouts play for this theme.
    std::string effectClip() const;
};

namespace TableThemesInfo {

/// By ID, from 1.
std::span<const ThemeInfo> rows();
/// Null for an id that is no theme.
const ThemeInfo* find(int id);
/// The first theme stands in for an id that is no theme.
const ThemeInfo& get(int id);
/// The theme in force: the player's choice, or the level's own while the choice is 0.
const ThemeInfo& effective(int curThemeID, int levelThemeID);
/// As the list shows them: by priority, then by ID.
std::vector<const ThemeInfo*> inListOrder();

}  // namespace TableThemesInfo

}  // namespace qm
