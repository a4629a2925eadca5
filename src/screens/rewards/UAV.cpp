/*
 * Decides when a drone is due in a level and sends it. A repeating tick and each wrong word ask
 * the drone rules, both handing them the shared uavData() and a fresh snapshot from moment(). When
 * the rules agree, sendDrone() puts up the layer that flies the drone.
 */
#include "screens/rewards/UAV.h"

#include "flow/GamingManager.h"
#include "flow/SceneManager.h"
#include "flow/cash/CashBoxGate.h"
#include "host/HelpFunc.h"
#include "player/user/TimeManager.h"
#include "screens/rewards/DroneRules.h"
#include "ui/Effects.h"

namespace qm {
namespace {

// A flight still on screen is taken down first, so the new one starts from the beginning.
void sendDrone() {
    UIManager::getInstance().removeLayerByName("UAVLayer");
    UIManager::getInstance().showLayerByName("UAVLayer");
}

}  // namespace

bool isPropsOrUAVShowing() {
    const UIManager& ui = UIManager::getInstance();
    return ui.isLayerShowing("UAVLayer") || ui.getDialogByName("UAVOpenDialog") || ui.getDialogByName("UAVReward") ||
           ui.isLayerShowing("BombDialog") || uavData().propsShowing || ui.isLayerShowing("GameWinDialog");
}

void UAV::initData(const Args&) {
    if (const auto section = GamingManager::getInstance()._pSectionInfo) _nLevel = section->Name;
}

void UAV::initView(const Args&) {
    // An action of this layer, so each level's tick ends with that level's controller.
    scheduleRun(
        *this, [this] { scheduleF(); }, 1);
}

// The layer's tick goes on outside a gaming session, so those ticks are dropped before the rules
// see them.
void UAV::scheduleF() {
    if (SceneManager::getInstance().getCurSession() != kType::kSession::kGaming) return;
    if (tickDrone(uavData(), moment())) sendDrone();
}

void UAV::addError() {
    CashRewardMarks::getInstance().resetCorrectWords();
    if (countDroneError(uavData(), moment())) sendDrone();
}

// Built anew for each question, since the clock and the covering dialogs change between ticks.
DroneMoment UAV::moment() const {
    return {.now = TimeManager::getInstance().getRealTime(),
            .level = _nLevel,
            .isCovered = isPropsOrUAVShowing(),
            .treasureMinutes = host().getTreasureTime(),
            .treasureCount = host().getTreasureCount()};
}

}  // namespace qm
