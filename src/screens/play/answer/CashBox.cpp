#include "screens/play/answer/CashBox.h"

#include "host/Analytics.h"
#include "player/save/SaveManager.h"
#include "screens/play/answer/GridView.h"
#include "ui/ResManager.h"
#include "ui/Screen.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

/// Rides in the box's dialog, so that the level is released however that leaves the scene.
class PendingMark final : public SceneNode {
    void onEnter() override { SaveManager::getInstance().isShowWordReward = true; }
    void onExit() override { SaveManager::getInstance().isShowWordReward = false; }
};

Action wiggle() {
    constexpr float kTilt = 9;
    return act::repeatForever(act::sequence(act::delay(1.6f), act::rotateTo(0.08f, -kTilt), act::rotateTo(0.14f, kTilt),
                                            act::rotateTo(0.12f, -kTilt / 2), act::rotateTo(0.08f, 0)));
}

}  // namespace

void CashBox::place(const GridView& view, GridCell cell) {
    _tCell = cell;
    moneyReward = view.slotAt(cell).slot->find("moneyReward");
    moneyReward->setVisible(true);
    moneyReward->runAction(wiggle());
    // Its reward decodes while the word is sought, and not on the frame that opens it.
    ResManager::getInstance().prefetch("WordRewardViewRes");
    trackAFB("box_show");
}

void CashBox::openAt(GridCell cell) {
    if (!isAt(cell)) return;
    dropAt(cell);
    Screen* dialog =
        UIManager::getInstance().showDialogByName("WordReward", kZorder::kNormalDialog, {{"strenghtNum", 1}});
    if (dialog) dialog->add<PendingMark>();
}

void CashBox::dropAt(GridCell cell) {
    if (!isAt(cell)) return;
    _tCell.reset();
    moneyReward->stopAllActions();
    moneyReward->setVisible(false);
}

}  // namespace qm
