/*
 * Wires a banner that opens the news dialog, and the dialog's two buttons: OK pays the coins
 * shown, and the picture leads to the theme selection.
 */
#include "screens/legacy/home/WhatsNewDialog.h"

#include "data/TableConstant.h"
#include "flow/DownloadManager.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "ui/CloseButton.h"
#include "ui/UIManager.h"

namespace qm {

using TableConstant::CONST_MOTHER_DAY_REWARD_COIN;

void MotherDayNode::initContrl(const Args&) {
    csb()._pButton->onClick([] { UIManager::getInstance().showDialogByName("WhatsNewDialog"); });
}

void WhatsNewDialog::initView(const Args&) {
    csb()._pCoinNumtext->setString(std::to_string(CONST_MOTHER_DAY_REWARD_COIN));
}

void WhatsNewDialog::initContrl(const Args&) {
    // The amount paid is the constant that initView displays, so the two agree. The coins are
    // added before the reward is recorded.
    wireCloseButton(*this, *csb()._pButtonOK, [] {
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, CONST_MOTHER_DAY_REWARD_COIN);
        SaveManager::getInstance().saveMotherDayRewards();
    });
    // The download cache is cleared before the theme dialog opens.
    csb()._pThemeImageBg->onClick([] {
        DownloadManager::getInstance().clearCache();
        UIManager::getInstance().showDialogByName("ThemeSelectDialog");
    });
}

}  // namespace qm
