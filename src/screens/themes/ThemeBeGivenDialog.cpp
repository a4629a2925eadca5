/*
 * Presents a theme given to the player and lets them switch to it now or later. initData must run
 * first, since the view and the switch both read the theme it looks up. Either button ends in
 * endChoice, which turns both off.
 */
#include "screens/themes/ThemeBeGivenDialog.h"

#include "screens/themes/ThemeSwitch.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {

void ThemeBeGivenDialog::initData(const Args& args) { _pInfo = &TableThemesInfo::get(args["themeID"].asInt()); }

void ThemeBeGivenDialog::initView(const Args&) {
    csb()._pImageBG->loadTexture(fmt::format("ThemeBeGivenDialogViewRes1/background_theme_{}.png", _pInfo->ID));
    showThemeName(*csb()._pTextTheme, *_pInfo);
    csb().timeline().setFrameEventCallFunc([this](const std::string& event) {
        if (eventHas(event, "finish")) csb().timeline().play("loop", true);
    });
    csb().timeline().play("born");
}

void ThemeBeGivenDialog::initContrl(const Args&) {
    csb()._pButtonChange->onClick([this] { onButtonChangeClicked(); });
    csb()._pButtonLater->onClick([this] { onButtonLaterClicked(); });
    playSound(strSoundOpenWindow);
}

void ThemeBeGivenDialog::onButtonChangeClicked() {
    if (isClosing()) return;
    // The callback may run after this dialog is gone, so it holds a weak reference and tests it.
    // The daily bonus dialog is removed in either case.
    switchThemeBehindCurtain(_pInfo->ID, [self = Weak<Dialog>(this)] {
        UIManager::getInstance().removeDialogByName("DailyBonusDialog");
        if (self) self->closeSelf();
    });
    // Called here and not in the callback, so the buttons are already off while the switch is
    // still pending and can't start a second one.
    endChoice();
}

void ThemeBeGivenDialog::onButtonLaterClicked() {
    closeSelf();
    endChoice();
}

void ThemeBeGivenDialog::endChoice() {
    csb()._pButtonChange->setTouchEnabled(false);
    csb()._pButtonLater->setTouchEnabled(false);
    playSound(strSoundCloseWindows);
}

}  // namespace qm
