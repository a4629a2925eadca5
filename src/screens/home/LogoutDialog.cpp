#include "screens/home/LogoutDialog.h"

#include "flow/SceneManager.h"
#include "player/save/SaveManager.h"
#include "player/user/FacebookAccount.h"
#include "ui/UIManager.h"

namespace qm {

void LogoutDialog::initContrl(const Args&) {
    for (Widget* button : {csb().noBtn, csb().close_img}) {
        button->onClick([this] {
            if (!isClosing()) closeSelf();
        });
    }
    csb().yesBtn->onClick([this] { onButtonYesClicked(); });
}

void LogoutDialog::onButtonYesClicked() {
    if (isClosing()) return;
    // First, because its upload must still go out under the session of the account that is being left.
    SaveManager& save = SaveManager::getInstance();
    save.saveChapterSectionInfos(save.getNewestSection());
    logoutAccount();
    SceneManager::getInstance().gotoSession(kType::kSession::kSplash);
    UIManager::getInstance().removeAllDialogs();
    UIManager::getInstance().removeAllLayers();
}

}  // namespace qm
