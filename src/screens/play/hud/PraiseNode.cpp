/*
 * Takes one praise from creation to its end event: building it stores the callback, sets the word
 * and sounds while the layout stays hidden and paused, and entering the scene hooks the frame
 * events and plays. On "finish" the node calls back, then removes itself or, if kept, hides and
 * becomes ready for replay().
 */
#include "screens/play/hud/PraiseNode.h"

#include <utility>

#include "engine/gfx/Sprite.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"

namespace qm {

void PraiseNode::initData(const Args& args) { _funcCallBack = args["overCallFunc"].asCallback(); }

void PraiseNode::initView(const Args& args) {
    layout()->getTimeline().pause();
    layout()->setVisible(false);
    present(args);
}

void PraiseNode::present(const Args& args) {
    const std::string& flag = SaveManager::getInstance()._strLanguageLibTypeFlag;
    auto* word = csb()._pNodeEvent->find<Sprite>(_strSprite);
    word->setSpriteFrame(getScreenName() + "ViewRes1/PJ_" + _strWord + "_" + flag + ".png");
    if (!args["skipMusic"].asBool()) playSound(_strSound);
}

void PraiseNode::onEnter() {
    Node::onEnter();
    layout()->getTimeline().setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    play();
}

void PraiseNode::play() {
    layout()->setVisible(true);
    layout()->getTimeline().gotoFrameAndPlay(0, false);
}

bool PraiseNode::replay(const Args& args) {
    if (!_bDone) return false;
    _bDone = false;
    initData(args);
    present(args);
    setVisible(true);
    play();
    return true;
}

void PraiseNode::onFrameEvent(const std::string& event) {
    if (!eventHas(event, "finish")) return;
    // The member is emptied before the call, so one play calls back once at most.
    std::exchange(_funcCallBack, {})();
    // Read after the call, which may have put another in this one's place.
    if (!_bKeep) return removeFromParent();
    layout()->getTimeline().pause();
    setVisible(false);
    // Set after the callback, so a replay() made from inside it still returns false.
    _bDone = true;
}

}  // namespace qm
