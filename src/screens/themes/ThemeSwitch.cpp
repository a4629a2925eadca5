/*
 * Changes the current theme while the curtain hides the screen. selectTheme is the list's way in
 * and adds its own tidying and a log record to switchThemeBehindCurtain.
 */
#include "screens/themes/ThemeSwitch.h"

#include "engine/gfx/Label.h"
#include "flow/Curtain.h"
#include "flow/GamingManager.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"
#include "ui/ThemeStyle.h"
#include "ui/UIManager.h"

namespace qm {

std::string themeName(const ThemeInfo& theme) { return theme.Name[SaveManager::getInstance()._strLanguageLibTypeFlag]; }

void showThemeName(Label& label, const ThemeInfo& theme) {
    applyThemeStyle(label, theme.SelectItemFontInfo);
    label.setString(themeName(theme));
}

void switchThemeBehindCurtain(int themeID, std::function<void()> tidyUp) {
    // The closure owns its copy of the ID and tidyUp, so it needs nothing from the caller when it
    // runs.
    closeCurtain([themeID, tidyUp = std::move(tidyUp)] {
        GamingManager::getInstance().setCurThemeID(themeID);
        tidyUp();
        openCurtain();
    });
}

void selectTheme(int themeID) {
    switchThemeBehindCurtain(themeID, [] {
        // The mode decides which settings dialog is taken away.
        const bool isChallenge = GamingManager::getInstance()._kMode == kType::kMode::kChallenge;
        UIManager::getInstance().removeDialogByName(isChallenge ? "SettingDialog3" : "SettingDialog2");
        UIManager::getInstance().removeDialogByName("ThemeSelectDialog");
    });
    // Stands outside the closure, so the record does not wait for the tidying.
    logThemeSelected(themeID);
}

void logThemeSelected(int themeID) { postLogSingle(logRecord(kType::kProtoHead::SelectTheme, {themeID, ""})); }

}  // namespace qm
