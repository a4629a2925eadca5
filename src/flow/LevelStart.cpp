/*
 * Covers the steps by which a screen starts a level: paying for it, offering energy when there is
 * none to pay with, and requesting the gaming session. The caller joins them, usually through
 * onLanded.
 */
#include "flow/LevelStart.h"

#include "flow/GamingManager.h"
#include "flow/RewardFlight.h"
#include "flow/SceneManager.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "ui/ArgValues.h"
#include "ui/UIManager.h"

namespace qm {

void enterNormalLevel(SectionRef level) {
    runFlags().buttonSpecialEnter = false;
    SceneManager::getInstance().gotoSession(kType::kSession::kGaming,
                                            LevelIDs{kType::kMode::kNormal, level.chapterID, level.sectionID}.toArgs());
}

void offerEnergyForLevel(Vec2 energyIcon) {
    UIManager::getInstance().showDialogByName("BuyStrength", kZorder::kNormalDialog,
                                              {{"beginPos", pointValue(energyIcon)}});
}

void payEnergyForNewestLevel(Vec2 from, Vec2 to, std::function<void()> onLanded) {
    // The energy is spent before the icon takes off, so the flight has no crediting callback, and
    // a scene restart in mid-flight loses neither the payment nor its record.
    FinanceManager::getInstance().subValueByFinanceType(kType::kFinance::kStrength, 1);
    SaveManager& save = SaveManager::getInstance();
    save.setOpenLevelId(save._nSectionID);
    showResAct(kType::kFinance::kStrength, from, to, {}, std::move(onLanded));
}

}  // namespace qm
