#include "screens/legacy/levelend/GoldFlyNode.h"

#include "engine/gfx/ParticleSystem.h"
#include "ui/Effects.h"

namespace qm {

void GoldFlyNode::initView(const Args& args) {
    _funcOverCallback = args["overCallback"].asCallback();
    find<Text>("Text_1")->setString(args["coin"].toText());

    ParticleSystem* trail = addChild(std::make_unique<ParticleSystem>("zjm_gold_ptc.plist"), -1);
    trail->setWorldSpace(true);
    trail->setPosition({0, -25});

    csb().timeline().setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    playAni("animation1", true);
}

void GoldFlyNode::playAni(std::string_view name, bool loop) {
    _strCurAniName = name;
    csb().timeline().play(name, loop);
}

// Only the arrival ends the flight: the looping flight may mark its rounds without landing early.
void GoldFlyNode::onFrameEvent(const std::string& event) {
    if (_strCurAniName != "animation2" || !eventHas(event, "finish")) return;
    // The callback may close the screen that asked for the flight, or remove this node; either is safe here.
    std::exchange(_funcOverCallback, {})();
    removeFromParent();
}

}  // namespace qm
