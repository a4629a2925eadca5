/*
 * Binds the layout of the drone's box to the dialog that deals its cards and waits for a video.
 * The view looks up its nodes by name when it is built, and the dialog reaches them through csb().
 */
#pragma once

#include "data/TableUAVConfig.h"
#include "screens/rewards/RewardDialog.h"

namespace qm {

struct UAVOpenDialogViewCsb : Csb {
    SceneNode* img_bg = find("img_bg");
    SceneNode* img_box_2 = find("img_box_2");
    SceneNode* img_light = find("img_light");
    // The layout positions of card_coin, card_money and card_3 double as the three slots of the
    // deal, so moving one of them in the layout moves a slot.
    SceneNode* card_coin = find("card_coin");
    SceneNode* card_money = find("card_money");
    SceneNode* card_3 = find("card_3");
    SceneNode* card_diamond = find("card_diamond");
    SceneNode* card_props = find("card_props");
    SceneNode* card_bomb = find("card_bomb");
    SceneNode* card_tips = find("card_tips");
    Button* button = find<Button>("button");
    Text* btn_txt = find<Text>("btn_txt");
    SceneNode* img_video = find("img_video");
    SceneNode* img_loading = find("img_loading");
    Button* img_close = find<Button>("img_close");
    Text* Text_3 = find<Text>("Text_3");
};

/// The box that a drone carried. Its prize is given for a video, and also when none could be loaded in time.
class UAVOpenDialog : public WithCsb<RewardDialog, UAVOpenDialogViewCsb> {
public:
    UAVOpenDialog() : WithCsb("UAVOpenDialog") {}

    void update(float dt) override;

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void onClose() override;

    void liftLid();
    void dealCards();
    // The node that stands for a kind; for money it depends on cash mode.
    SceneNode* cardOf(UAVRewardType kind) const;
    void showControls(bool shown);
    void onShowed();

    void onButtnClick();
    void showReward();

    VideoWait _tVideo{{.limitsSpinner = true}};
    // Set by the first press that starts the wait and read in onClose(), where false means that
    // the box was refused.
    bool _bOpenPressed = false;
};

}  // namespace qm
