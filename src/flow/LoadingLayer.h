#pragma once

#include "engine/widgets/LoadingBar.h"
#include "ui/Screen.h"

namespace qm {

struct LoadingLayerViewCsb : Csb {
    SceneNode* _pSpriteFrame = find("Sprite_frame");
    LoadingBar* _pLoadingBar = find<LoadingBar>("LoadingBar_bar");
};

/// Follows the build of a session. It stays hidden: a build takes only a few frames.
class LoadingLayer : public WithCsb<Layer, LoadingLayerViewCsb> {
public:
    LoadingLayer() : WithCsb("LoadingLayer") {}

    void setPercent(float percent) { csb()._pLoadingBar->setPercent(percent); }

private:
    void initView(const Args& args) override;
};

}  // namespace qm
