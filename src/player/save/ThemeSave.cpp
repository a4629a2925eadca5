/*
 * Keeps the theme in use, the unlocked themes and the owned ones in the save. loadTheme settles
 * the current theme and then works out the unlocked list, so the level progress it reads from the
 * SaveManager must be loaded before it. The owned list has no field: each question about it reads
 * the save again. The random draw and the refund are each done once, held back afterwards by a
 * "yes" under a key of their own.
 */
#include "player/save/ThemeSave.h"

#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Random.h"
#include "data/TableConstant.h"
#include "data/themes/ThemeTerms.h"
#include "engine/io/FileUtils.h"
#include "host/HelpFunc.h"
#include "player/LevelSelection.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

constexpr int kThemeWithoutArt = 100;
constexpr std::array kRefundedThemes{5, 6};
constexpr std::array kAdvertisedThemes{"classic", "wooden", "vintage", "tiffany", "forest",
                                       "tale",    "picnic", "child",   "beach"};

// Asks for the art of GameThemeType, not of _nCurThemeID: with 3 it looks for Theme3Res1.png.
bool hasThemeArt() { return FileUtils::getInstance().isFileExist(fmt::format("Theme{}Res1.png", GameThemeType)); }

}  // namespace

void ThemeSave::saveCurThemeID(int curThemeID) { saveField(_nCurThemeID, "curThemeID", curThemeID); }

void ThemeSave::saveCurThemeIDFormAdset(std::string_view adset) {
    // Matches a name anywhere in the text, with the case as written: "children_01" counts as
    // "child".
    const bool namesTheme = std::any_of(kAdvertisedThemes.begin(), kAdvertisedThemes.end(),
                                        [&](const char* name) { return adset.find(name) != adset.npos; });
    if (!SaveManager::getInstance()._firstLanuchApp || !namesTheme || !hasThemeArt()) return;
    host().trackEventCust("af_adsChangeTheme", "change", "theme", 1);
    saveCurThemeID(GameThemeType);
}

void ThemeSave::saveUnlockedThemeIDs() {
    const int level = SaveManager::getInstance().getNewestLevelNumber();
    std::vector<int> unlocked;
    for (const ThemeTerms& theme : tThemeTerms) {
        // The level itself counts: at level 20 a theme with UnlockLevel 20 is in and one with 21
        // is not.
        if (theme.UnlockLevel <= level) unlocked.push_back(theme.ID);
    }
    saveField(_tUnlockedThemeIDs, "unlockedThemeIDs", std::move(unlocked));
}

void ThemeSave::saveHasRandomedTheme() { setStr("hasRandomedTheme", "yes"); }

YesNo ThemeSave::getHasRandomedTheme() const { return getSavedFlag<YesNo>("hasRandomedTheme"); }

std::vector<int> ThemeSave::getThemesIDsGot() const { return countsOf(getSavedTable("themesIDsGot")); }

bool ThemeSave::isThemeGot(int themeID) const { return contains(getThemesIDsGot(), themeID); }

void ThemeSave::addThemeGot(int themeID) {
    saveTable("themesIDsGot", Table::listOf(getThemesIDsGot()).append(themeID));
}

void ThemeSave::loadTheme() {
    _nCurThemeID = getSavedCount("curThemeID");
    const auto newest = findNormalSection(SaveManager::getInstance()._nSectionID);
    // 0 means that no theme was chosen, so the newest level's section lends its own. This goes
    // into the field only, not into the save.
    if (_nCurThemeID == 0 && newest) _nCurThemeID = newest->ThemeID.value_or(0);
    // Comes after the fallback, so that it overrules both a saved choice and the section's theme.
    if (!hasThemeArt()) _nCurThemeID = kThemeWithoutArt;

    if (!getHasRandomedTheme()) {
        const auto& choices = TableConstant::CONST_RANDOM_THEME_IDS;
        // The bounds are indexes, 0 to 2 for three choices, so the table needs at least one entry.
        // The draw replaces what was settled above.
        saveCurThemeID(choices[getRandomNumBetween(0, static_cast<int>(choices.size()) - 1)]);
        saveHasRandomedTheme();
    }
    saveUnlockedThemeIDs();
}

void ThemeSave::refundThemesOnce() {
    if (getSavedFlag<YesNo>("themeReturnPrice")) return;
    for (const ThemeTerms& theme : tThemeTerms) {
        // Ownership alone is not enough: the theme must be listed for a refund and be one that is
        // sold. The price paid back is the catalogue's present one, and the theme stays owned.
        if (contains(kRefundedThemes, theme.ID) && theme.GetWayInfo.way == ThemeWay::kBought && isThemeGot(theme.ID)) {
            FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, theme.GetWayInfo.curPrice);
        }
    }
    // Written even when nothing was paid back, so a listed theme bought later is not refunded.
    setStr("themeReturnPrice", "yes");
}

}  // namespace qm
