/*
 * Builds the table of themes at compile time and answers lookups in it. Each row is written as an
 * id, names, a priority and three pairs of colours; makeRow() spreads these over the text styles,
 * the finger line and the HUD, with exceptions chosen by id in makeUIInfo(). Picture and clip
 * names are not stored but formatted from the ID when asked for. Lookups hand out pointers and
 * references into the one constant array, so they stay valid for the whole run.
 */
#include "data/themes/TableThemesInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "data/Defs.h"

namespace qm {
namespace {

/// Two colours as 0xRRGGBB: what is drawn, and the rim around it.
struct Ink {
    std::uint32_t fill, rim;
};

/// Everything that colours a theme. The HUD's fill is always pale, as some themes write on its dark plates unoutlined.
struct Palette {
    // `name` colours the theme's caption in the list, `line` the finger line and its edge, `hud`
    // the texts around the grid.
    Ink name, line, hud;
};

constexpr Color rgb(std::uint32_t hex) {
    // Each cast keeps the low eight bits: 0xFFDE6D gives 0xFF, 0xDE and 0x6D, which is 255, 222,
    // 109.
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

// Filled by position, with the outline's size between the two colours, as ThemeTextStyle declares
// them.
constexpr ThemeTextStyle style(const char* font, float size, Ink ink, float outline, float lineSpace = 0) {
    return {font, size, rgb(ink.fill), outline, rgb(ink.rim), lineSpace};
}

constexpr bool isOneOf(int id, std::initializer_list<int> ids) { return std::ranges::find(ids, id) != ids.end(); }

constexpr ThemeUIInfo makeUIInfo(int id, Ink hud) {
    constexpr float kTightLines = -8;
    // Theme 1 has inks of its own for the title, the extra button and the prices. Its palette's
    // hud ink still colours the ask button, the free hint and the magic finger.
    const bool isClassic = id == 1;
    const Ink title = isClassic ? Ink{0xFFF1D5, 0x3F2825} : hud;
    const Ink extra = isClassic ? Ink{0xFFEEAB, 0x551902} : hud;
    const Ink price = isClassic ? Ink{0xFFEB94, 0x772E03} : hud;
    // These themes draw both the coin count and the hint cost without an outline. Theme 16 drops
    // it from the coin count only, so its hint cost keeps a size of 2.
    const bool hasPlainPrices = isOneOf(id, {4, 7, 8, 9, 12, 13});

    // Members not set below keep the defaults of ThemeUIInfo: icons and buttons at scale 1, the
    // red point at 0.5.
    ThemeUIInfo info;
    info.challengeTitleText = style(strTitleFontName, 30, title, 2);
    info.extraButton.zorder = isOneOf(id, {1, 2, 4, 7, 11, 16}) ? 0 : 1;
    // Theme 15 writes larger and without an outline; the rim colour is still passed but has no
    // effect at size 0.
    info.extraButtonText = id == 15 ? style(strTitleFontName, 30, extra, 0, kTightLines)
                                    : style(strTitleFontName, 22, extra, 2, kTightLines);
    info.coinText = style(strTextFontName, 28, price, hasPlainPrices || id == 16 ? 0 : 2, kTightLines);
    info.askButtonText = style(strTitleFontName, 26, hud, 2, kTightLines);
    // A copy, so it has to come after askButtonText is set.
    info.freeHintButtonText = info.askButtonText;
    info.hintCostNode = style(strTextFontName, 24, price, hasPlainPrices ? 0 : 2);
    // White on black in every theme, whatever the palette.
    info.hintTimeCost = style(strTextFontName, 10, {0xFFFFFF, 0x000000}, 2);
    info.magicFinger = style(strTextFontName, 28, hud, 2);
    // The margin counts on both sides: a grid 10 cells wide is fitted as 10.6 cells in themes 3
    // and 15 and as 12 in the others, so its cells come out larger there.
    info.answerZone.zoom = isOneOf(id, {3, 15}) ? 0.3f : 1.0f;
    return info;
}

// Ids count from 1 and the terms from 0, so theme 1 takes tThemeTerms[0]. As the rows are
// constexpr, an id outside the terms fails to compile.
constexpr ThemeInfo makeRow(int id, PerLanguage<const char*> name, int priority, Palette palette) {
    return {tThemeTerms[static_cast<std::size_t>(id - 1)],
            name,
            priority,
            style(strTitleFontName, 72, palette.name, 6),
            {rgb(palette.line.fill), rgb(palette.line.rim)},
            makeUIInfo(id, palette.hud)};
}

// The previews draw the same lines: their colours are repeated in the art's theme table.
constexpr std::array<ThemeInfo, tThemeTerms.size()> kRows = {
    makeRow(1, {"Classic", "Classique", "Klassisch"}, 1,
            {{0xFFDE6D, 0xB62536}, {0xFFFEF4, 0xE8761A}, {0xFDF8E4, 0x893300}}),
    makeRow(2, {"Wooden", "En bois", "Holz"}, 3, {{0x9D4A00, 0xFFF192}, {0xFFFEF4, 0x7A4318}, {0xFFE3AE, 0x5C2F0C}}),
    makeRow(3, {"Forest", "Forêt", "Wald"}, 6, {{0xF2FFD0, 0x1F5C33}, {0xFFFEF4, 0x23803F}, {0xE4FBC0, 0x1C4F2C}}),
    makeRow(4, {"Tiffany", "Tiffany", "Tiffany"}, 5,
            {{0xFFFFFF, 0x0B7C7A}, {0x2FD3CB, 0x0B6F6E}, {0xBFFAF3, 0x0B5A5A}}),
    makeRow(5, {"Ragdoll", "Ragdoll", "Ragdoll"}, 14,
            {{0xFFF6EC, 0x6B4F7F}, {0x57DEA4, 0x1D7A57}, {0xD5FFE9, 0x4B3763}}),
    makeRow(6, {"Belly Bear", "Ventre d'ours", "Kuschelbär"}, 12,
            {{0xFFF1C2, 0x6E3A17}, {0xFFD43B, 0x7A4315}, {0xFFE58A, 0x5E3110}}),
    makeRow(7, {"Doodle", "Griffonnage", "Gekritzel"}, 10,
            {{0x4A4478, 0xFFFFFF}, {0x5E5889, 0xFFFFFF}, {0xE9E5FF, 0x3B3663}}),
    makeRow(8, {"Picnic", "Pique-nique", "Picknick"}, 8,
            {{0xFFFFFF, 0xC2302E}, {0xF0483E, 0xFFFFFF}, {0xFFE4DC, 0x9C2321}}),
    makeRow(9, {"Childhood", "Enfance", "Kindheit"}, 9,
            {{0xFFF48A, 0x1F63C4}, {0x3FA2FF, 0xFFFFFF}, {0xD6EEFF, 0x184E9E}}),
    makeRow(10, {"Steamland", "Steamland", "Steamland"}, 13,
            {{0xFFD58A, 0x3A2618}, {0xD99A45, 0x46301F}, {0xFFD08A, 0x3A2618}}),
    makeRow(11, {"Christmas", "Noël", "Weihnachten"}, 15,
            {{0xFFFFFF, 0x17663A}, {0xD92B3A, 0x146B3A}, {0xFFF4F0, 0xA11626}}),
    makeRow(12, {"Winter's Tale", "Conte d'hiver", "Wintermärchen"}, 7,
            {{0xFFFFFF, 0x2C5BA6}, {0xBDE9FF, 0x2C6BC0}, {0xDDF4FF, 0x234C8F}}),
    makeRow(13, {"Tiramisu", "Tiramisu", "Tiramisu"}, 11,
            {{0xFFF3D9, 0x54301B}, {0x7B4A2C, 0xFFEFD0}, {0xFBE6C4, 0x4A2916}}),
    makeRow(14, {"Vintage", "Vintage", "Vintage"}, 4,
            {{0x31170C, 0xFDE9B0}, {0x8E2F3C, 0xF2D48C}, {0xFDE9B0, 0x31170C}}),
    makeRow(15, {"Beach", "Plage", "Strand"}, 2, {{0xFFFFFF, 0x0F7FB0}, {0xFF6F8E, 0xFFFFFF}, {0xFFFFFF, 0xC93A62}}),
    makeRow(16, {"Mother's Day", "Fête des Mères", "Muttertag"}, 2,
            {{0xFFFFFF, 0xB83280}, {0xE864BE, 0x8E1F68}, {0xFFE3F3, 0x8E1F68}}),
};

// The number is padded to three digits: id 7 with "b" ends in "007b.png".
std::string listFrame(int id, const char* suffix) {
    return fmt::format("ThemeSelectDialogViewRes1/background_Scenes_{:03}{}.png", id, suffix);
}

// Dialog 2, id 11 and "a" give "SettingDialog2ViewRes1/background_theme_011a.png".
std::string settingsFrame(int dialog, int id, const char* suffix) {
    return fmt::format("SettingDialog{}ViewRes1/background_theme_{:03}{}.png", dialog, id, suffix);
}

}  // namespace

// In these names a bare number is the normal picture, "b" the disabled one in the list and "a" the
// pressed one in the settings dialogs.
std::string ThemeInfo::ButtonNormalRes() const { return listFrame(ID, ""); }
std::string ThemeInfo::ButtonDisableRes() const { return listFrame(ID, "b"); }
std::string ThemeInfo::SettingDialog2ButtonNormalRes() const { return settingsFrame(2, ID, ""); }
std::string ThemeInfo::SettingDialog2ButtonPressRes() const { return settingsFrame(2, ID, "a"); }
std::string ThemeInfo::SettingDialog3ButtonNormalRes() const { return settingsFrame(3, ID, ""); }
std::string ThemeInfo::SettingDialog3ButtonPressRes() const { return settingsFrame(3, ID, "a"); }
// Not padded, unlike the pictures: theme 7 plays "theme7".
std::string ThemeInfo::effectClip() const { return fmt::format("theme{}", ID); }

namespace TableThemesInfo {

std::span<const ThemeInfo> rows() { return kRows; }

const ThemeInfo* find(int id) {
    // Compares the ID member rather than relying on the position, so 0 and negative ids simply
    // find nothing.
    const auto row = std::ranges::find(kRows, id, &ThemeInfo::ID);
    return row == kRows.end() ? nullptr : &*row;
}

const ThemeInfo& get(int id) {
    const ThemeInfo* row = find(id);
    return row ? *row : kRows.front();
}

const ThemeInfo& effective(int curThemeID, int levelThemeID) {
    // effective(0, 5) gives theme 5 and effective(3, 5) theme 3. A choice that is neither 0 nor a
    // theme leads to the first theme, not to the level's own.
    return get(curThemeID != 0 ? curThemeID : levelThemeID);
}

std::vector<const ThemeInfo*> inListOrder() {
    std::vector<const ThemeInfo*> ordered;
    for (const ThemeInfo& row : kRows) ordered.push_back(&row);
    // Themes 15 and 16 share priority 2; the stable sort keeps them in table order, so the list
    // begins 1, 15, 16, 2.
    std::ranges::stable_sort(ordered, {}, &ThemeInfo::Priority);
    return ordered;
}

}  // namespace TableThemesInfo

}  // namespace qm
