#pragma once

#include "ui/AudioManager.h"
#include "ui/Screen.h"

namespace qm {

struct UAVLayerViewCsb : Csb {
    SceneNode* container = find("container");
    ImageView* sprite_1 = find<ImageView>("sprite_1");
};

/// One flight of one drone, across the board and back. A touch opens its box; left alone, it locks the drone.
class UAVLayer : public WithCsb<Layer, UAVLayerViewCsb> {
public:
    UAVLayer() : WithCsb("UAVLayer") {}

private:
    void initView(const Args& args) override;
    void onClose() override;

    void fly();
    void clickUAV();
    void hideSelf();

    std::optional<EffectId> _nSoundID;
};

}  // namespace qm
