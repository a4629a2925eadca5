/*
 * Turns touches on the offer's button into the seasonal shop dialog, but only while both the
 * level's board and its hud exist.
 */
#include "screens/themes/ChristmasBoxNode.h"

#include "screens/play/Play.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "ui/UIManager.h"

namespace qm {

void ChristmasBoxNode::initContrl(const Args&) {
    csb()._pButton->addTouchEventListener([this](TouchPhase phase) { onButtonTouched(phase); });
}

void ChristmasBoxNode::onButtonTouched(TouchPhase phase) {
    DesktopUILayer* hud = currentHud();
    DesktopLayer* board = currentBoard();
    if (!hud || !board) return;
    // Comes before the check below, so a touch restarts the idle timers even when the hud refuses
    // to go on.
    hud->resetIdleTimers();
    if (!hud->canUIGoOnWorking()) return;
    board->interruptGuide();
    // The guide is interrupted in any touch phase; the dialog waits for the release.
    if (phase != TouchPhase::kEnded) return;
    UIManager::getInstance().showDialogByName("ChristmasShopDialog", kZorder::kNormalDialog,
                                              {{"openWay", strTrackGameSessionContendGotoShop}});
}

}  // namespace qm
