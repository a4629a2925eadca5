#pragma once

#include "engine/gfx/Sprite.h"
#include "ui/Screen.h"

namespace qm {

struct MainLayerViewCsb : Csb {
    Sprite* _pSpriteLogo = find<Sprite>("LOGO");
    SceneNode* _pFrame1 = find("frame1");
    SceneNode* _pFrame2 = find("frame2");
    Button* _pButtonStart1 = find<Button>("frame1/Button_start");
    Button* _pButtonStart2 = find<Button>("frame2/Button_start");
    Button* _pButtonCalendar1 = find<Button>("Button_day");
    SceneNode* _pSpriteRedPoint1 = find("hongdian");
};

/// The older home screen: a start that costs no energy, and later the way to the daily challenge.
class MainLayer : public WithCsb<Layer, MainLayerViewCsb> {
public:
    MainLayer() : WithCsb("MainLayer") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    bool onTouchBegin(const Touch& touch) override;

    void onFrameEvent(const std::string& event);
};

}  // namespace qm
