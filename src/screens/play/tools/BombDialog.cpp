#include "screens/play/tools/BombDialog.h"

#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/play/hud/ToolPurse.h"
#include "screens/play/tools/CellMarks.h"
#include "ui/Effects.h"

namespace qm {

namespace {

constexpr auto kBomb = kType::kTools::kBomb;
constexpr float kFuseSeconds = 0.7f;

}  // namespace

void BombDialog::initView(const Args&) {
    updateAnswerIcons(false);
    csb().desL->setString("select box to reveal");
    const DesktopUILayer* hud = currentHud();
    if (!hud) return;
    // It covers the HUD's button, so that a second press there closes the overlay. Its anchor is its left edge.
    const Vec2 place = csb().mainNode->convertToNodeSpace(hud->getBombToolPos());
    csb().bombBtn->setPosition({place.x - csb().bombBtn->getBoundingBox().width / 2, place.y});
    csb().desBg->setPositionY(place.y);
}

void BombDialog::initContrl(const Args&) {
    csb().confirmBtn->onClick([this] { onButtonConfirmClicked(); });
    csb().cancelBtn->onClick([this] { onButtonCancelClicked(); });
    csb().bombBtn->addTouchEventListener([this](TouchPhase phase) { onButtonBombClicked(phase); });
}

void BombDialog::onButtonBombClicked(TouchPhase phase) {
    toolBtnTouchEffect(*csb().bombBtn, phase);
    if (phase == TouchPhase::kEnded) closeSelf();
}

void BombDialog::update(float) {
    // The wheel works under the overlay, so words may be found and the level may end while it is up.
    const AnswerArea* area = currentAnswerArea();
    if (!area || area->isAllWordsShown()) return closeSelf();
    const bool isPicked = csb().confirmBtn->isVisible();
    if (!isPicked && area->getWordPosition().positions.size() != _nOpenCells) updateAnswerIcons(false);
}

void BombDialog::updateAnswerIcons(bool isSelect, GridCell cell) {
    AnswerArea* area = currentAnswerArea();
    if (!area) return;
    const std::optional<GridMarks> pick = isSelect ? area->getBombPosition(cell) : std::nullopt;
    const GridMarks open = area->getWordPosition();
    _nOpenCells = open.positions.size();
    csb().answerNode->removeAllChildren();
    bombNodeArr = pick ? markCells(*csb().answerNode, *pick, "CommonRes2/ic_word_bomb.png")
                       : markCells(*csb().answerNode, open, kOpenCellFrame);
    setBtnVisible(pick.has_value());
}

void BombDialog::setBtnVisible(bool visible) {
    csb().confirmBtn->setVisible(visible);
    csb().cancelBtn->setVisible(visible);
}

void BombDialog::onButtonConfirmClicked() {
    if (!isAffordable(paymentFor(kBomb))) return;
    for (SceneNode* mark : bombNodeArr) {
        LayoutNode* smoke = mark->addChild(loadLayout("ActionBombSmoke.csb"));
        smoke->setPosition(mark->getContentSize().center());
        smoke->getTimeline().gotoFrameAndPlay(0, false);
    }
    stopAllActions();
    runAction(act::after(kFuseSeconds, [this] { explode(); }));
}

void BombDialog::explode() {
    // While the fuse burnt, the word may have been found or the coins spent.
    AnswerArea* area = currentAnswerArea();
    if (!area || !area->canShowAnswer() || !chargeTool(kBomb)) return closeSelf();
    const std::optional<CheckResult> result = area->showAnswer();
    DesktopUILayer* hud = currentHud();
    if (hud && result && isNewWord(*result)) hud->stopToolActionRun();
    // A target waiting underneath still marks the word's cells as hidden.
    if (hud) hud->hideSuperHintMask();
    closeSelf();
    playSound(strSoundBomb);
}

}  // namespace qm
