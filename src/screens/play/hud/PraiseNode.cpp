#include "screens/play/hud/PraiseNode.h"

#include <utility>

#include "engine/gfx/Sprite.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"

namespace qm {

void PraiseNode::initData(const Args& args) { _funcCallBack = args["overCallFunc"].asCallback(); }

void PraiseNode::initView(const Args& args) {
    const std::string& flag = SaveManager::getInstance()._strLanguageLibTypeFlag;
    auto* word = csb()._pNodeEvent->find<Sprite>(_strSprite);
    word->setSpriteFrame(getScreenName() + "ViewRes1/PJ_" + _strWord + "_" + flag + ".png");
    layout()->getTimeline().pause();
    layout()->setVisible(false);
    if (!args["skipMusic"].asBool()) playSound(_strSound);
}

void PraiseNode::onEnter() {
    Node::onEnter();
    layout()->setVisible(true);
    Timeline& timeline = layout()->getTimeline();
    timeline.setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    timeline.gotoFrameAndPlay(0, false);
}

void PraiseNode::onFrameEvent(const std::string& event) {
    if (!eventHas(event, "finish")) return;
    std::exchange(_funcCallBack, {})();
    removeFromParent();
}

}  // namespace qm
