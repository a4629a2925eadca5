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

    csb().timeline().setFrameEventCallFunc([this](const std::string& event) {
        if (eventHas(event, "finish")) removeFromParent();
    });
    playAni("animation1", true);
}

}  // namespace qm
