#pragma once

#include <memory>

#include "engine/gfx/Sprite.h"
#include "flow/ads/VideoWait.h"
#include "ui/Dialog.h"

namespace qm {

struct SectionRow;

struct WinDialogViewCsb : Csb {
    Sprite* levelclear_pic_03 = find<Sprite>("Node_1/levelclear_pic_03");
    Text* Text_tip = find<Text>("Sprite_box/Text_tip");
    SceneNode* levelclear_diban01 = find("levelclear_diban01");
    Text* coin_num = find<Text>("coin_num");
    Button* _pButtonVedio = find<Button>("Button_vedio");
    SceneNode* Sprite_loading = find("Sprite_loading");
    SceneNode* Ddaily_xiao_1 = find("Ddaily_xiao_1");
    Text* Text_box = find<Text>("Text_box");
};

/// The older result dialog of a level. Argument: result, true when this clear paid the first-clear reward; a gift box
/// then leads to the slot machine, whose prize a video triples.
class WinDialog : public WithCsb<Dialog, WinDialogViewCsb> {
public:
    WinDialog() : WithCsb("WinDialog") {}

    void update(float dt) override;

    // For the slot machine.
    void setCoinsNum(int num);
    void showButtonVedio() { csb()._pButtonVedio->setVisible(true); }

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void showStartAni() override { addVeil(); }
    void showEndAni() override { closeOver(); }
    void onClose() override { payVideoBonus(); }

    bool onTouchBegin(const Touch&) override { return isLooping(); }
    void onTouchEnded(const Touch& touch) override;

    bool isLooping() const { return csb().timeline().getCurrentClip().starts_with("loop"); }
    void reportClear() const;
    void onFrameEvent(const std::string& event);
    void openSlotMachine();
    /// The video button takes presses only while a video is ready; until then it shows its spinner.
    void showVideoReady(bool ready);
    void onVideoWatched();
    void payVideoBonus();

    /// Null when opened outside a level.
    std::shared_ptr<const SectionRow> _pCurSectionInfo;
    int _nCoins = 0;
    bool _bBonusOwed = false;
    VideoWait _tVideo{{.giveUp = VideoWait::GiveUp::kNever}};
};

}  // namespace qm
