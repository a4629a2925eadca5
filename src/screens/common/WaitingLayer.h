#pragma once

#include "ui/Screen.h"

namespace qm {

struct WaitingLayerViewCsb : Csb {
    Text* _pTextLoading = find<Text>("Text_Loading");
};

/// Keeps every touch from the game while a request makes the player wait.
class WaitingLayer : public WithCsb<Layer, WaitingLayerViewCsb> {
public:
    WaitingLayer() : WithCsb("WaitingLayer") {}

private:
    void initView(const Args& args) override;
};

}  // namespace qm
