/*
 * Adds to SettingPanel what differs between the two settings dialogs. SettingDialog2 brings
 * buttons for language, tutorial and chapters, and SettingDialog3 swaps its login and logout
 * buttons. Both hand the panel their own theme button frames through themeButtonFrames, which the
 * panel calls while it sets up its view.
 */
#include "screens/settings/SettingDialogs.h"

#include "data/themes/TableThemesInfo.h"
#include "flow/DownloadManager.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

void onButtonLanguageClicked() { UIManager::getInstance().showDialogByName("LanguageDialog"); }

void onButtonHowToPlayClicked() {
    Args args;
    // A language other than "EN" gets an explicit page list, which leaves out 7. For "EN" no
    // argument is set, so the tutorial dialog decides for itself.
    if (SaveManager::getInstance()._strLanguageLibTypeFlag != "EN")
        args.set("pagesIndexes", Table::list({1, 2, 3, 4, 5, 6, 8}));
    UIManager::getInstance().showDialogByName("HowToPlayDialog", kZorder::kNormalDialog, args);
}

void onButtonChapterClicked() {
    UIManager::getInstance().showCachedDialogByName("SelectDialog");
    playSound(strSoundButton1);
}

}  // namespace

void SettingDialog2::initView(const Args& args) {
    // The panel's own setup runs first here and in initContrl. Without it the shared switches
    // would show no saved state and have no handlers.
    SettingPanel::initView(args);
    const std::string flag = "CommonRes1/" + SaveManager::getInstance()._strLanguageUITypeFlag;
    Button* language = csb().find<Button>("Button_Language");
    language->loadTexture(flag + "_normal.png");
    language->loadTexturePressed(flag + "_press.png");
}

void SettingDialog2::initContrl(const Args& args) {
    SettingPanel::initContrl(args);
    csb().find<Widget>("Button_Language")->onClick(onButtonLanguageClicked);
    csb().find<Widget>("Button_how_to_play")->onClick(onButtonHowToPlayClicked);
    csb().find<Widget>("Button_chapter")->onClick(onButtonChapterClicked);
}

SettingPanel::ButtonFrames SettingDialog2::themeButtonFrames(const ThemeInfo& theme) const {
    return {theme.SettingDialog2ButtonNormalRes(), theme.SettingDialog2ButtonPressRes()};
}

void SettingDialog2::onButtonThemeClicked() {
    // The download cache is cleared before the panel's handler opens the theme choice.
    DownloadManager::getInstance().clearCache();
    SettingPanel::onButtonThemeClicked();
}

SettingPanel::ButtonFrames SettingDialog3::themeButtonFrames(const ThemeInfo& theme) const {
    return {theme.SettingDialog3ButtonNormalRes(), theme.SettingDialog3ButtonPressRes()};
}

// The panel calls this at setup and on every update, so exactly one of the two buttons shows soon
// after the saved id changes.
void SettingDialog3::showFacebookState(bool loggedIn) {
    SettingPanel::showFacebookState(loggedIn);
    csb()._pButtonLogin->setVisible(!loggedIn);
    csb()._pButtonLogout->setVisible(loggedIn);
}

}  // namespace qm
