/*
 * Shows a picture chosen by the word library's flag, and closes by either of two buttons. The Go
 * button also opens ShopDialog, passing a tracking text as openWay.
 */
#include "screens/shop/DontlikeadsDialog.h"

#include "data/Sounds.h"
#include "screens/shop/OlderShop.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {

void DontlikeadsDialog::initView(const Args&) {
    showLibraryArt(*csb()._pSpriteAds, "DontlikeadsDialogViewRes1/glimwright_ads2_");
}

void DontlikeadsDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonClose);
    wireCloseButton(*this, *csb()._pButtonGo, [] {
        UIManager::getInstance().showDialogByName("ShopDialog", kZorder::kNormalDialog,
                                                  {{"openWay", strTrackGameSessionDontLikeADSGotoShop}});
    });
    playSound(strSoundOpenWindow);
}

}  // namespace qm
