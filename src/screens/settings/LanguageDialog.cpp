#include "screens/settings/LanguageDialog.h"

#include "data/Language.h"
#include "flow/GamingManager.h"
#include "flow/SceneManager.h"
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"
#include "ui/EventManager.h"

namespace qm {

void LanguageDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb().find<Widget>("Button_close"));
    for (const auto& choice : csb()._tButtonLanguages)
        choice.button->onClick([this, flag = choice.flag] { onButtonLanguageClicked(flag); });
    playSound(strSoundOpenWindow);
}

void LanguageDialog::updateBtnSelectState() {
    for (const auto& [flag, button] : csb()._tButtonLanguages) {
        const bool inUse = SaveManager::getInstance()._strLanguageUITypeFlag == flag;
        button->setEnabled(!inUse);
        button->find("tick")->setVisible(inUse);
    }
}

void LanguageDialog::onButtonLanguageClicked(std::string_view flag) {
    if (isClosing()) return;
    closeSelf();

    const LanguageFlags& language = languageOfFlag(flag);
    SaveManager::getInstance().saveCurLanguageInfos(language.ui, language.lib, language.saveSuffix);
    SaveManager::getInstance().loadSavings();
    GamingManager::getInstance().clearCache();
    updateBtnSelectState();
    host().trackCoin("current_language", flag == "FR" ? 1 : 0);
    EventManager::getInstance().dispatchEvent(kType::kEvent::kUpdateLanguage);

    // The level on show belongs to the other language's save. It goes in this very frame, without the curtain, so that
    // none of its animations can write into this one.
    SceneManager& scenes = SceneManager::getInstance();
    if (scenes.getCurSession() == kType::kSession::kGaming) scenes.gotoSession(kType::kSession::kMain);
}

}  // namespace qm
