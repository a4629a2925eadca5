#include "screens/play/tools/PointDialog.h"

#include "screens/play/Play.h"
#include "screens/play/answer/ToolEffects.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/play/tools/CellMarks.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {

void PointDialog::initView(const Args&) {
    const AnswerArea* area = currentAnswerArea();
    const DesktopUILayer* hud = currentHud();
    if (!area || !hud) return runAction(act::removeSelf());

    const GridMarks hidden = area->getNodePosition();
    scaleNum = hidden.scale;
    markCells(*csb()._answerNode, hidden, kOpenCellFrame);
    showTaggedText(*csb()._desL);
    // The button's anchor is its right edge.
    const Vec2 place = csb()._mainNode->convertToNodeSpace(hud->getPointToolPos());
    csb()._cancelBtn->setPosition({place.x + csb()._cancelBtn->getBoundingBox().width / 2, place.y});
    csb()._desBg->setPositionY(place.y);
}

// The bomb takes every tap on the grid while it is up, so the target's offer waits out of sight.
void PointDialog::update(float) { layout()->setVisible(!UIManager::getInstance().isLayerShowing("BombDialog")); }

void PointDialog::updateEffect(Vec2 pos) {
    // The new letter should show at once, not when the overlay closes.
    if (SceneNode* mark = csb()._answerNode->getChildByName(cellMarkName(pos))) mark->removeFromParent();
    csb()._img_star->setPosition(pos);
    commonPointAction(csb()._img_star, scaleNum);
}

void PointDialog::closeSelf() {
    removeFromParent();
    if (DesktopUILayer* hud = currentHud()) hud->hideSuperHintMask();
}

}  // namespace qm
