#pragma once

#include "screens/rewards/DronePrizeRules.h"
#include "screens/rewards/RewardDialog.h"

namespace qm {

struct UAVRewardViewCsb : Csb {
    Button* close_img = find<Button>("close_img");
    Button* btn_img = find<Button>("btn_img");
    SceneNode* props_img = find("props_img");
    SceneNode* tips_img = find("tips_img");
    SceneNode* bomb_img = find("bomb_img");
    SceneNode* coin_img = find("coin_img");
    SceneNode* money_img = find("money_img");
    SceneNode* diamond_img = find("diamond_img");
    Text* value_txt = find<Text>("value_txt");
};

/// Rolls a drone's prize and shows it. The prize is paid however the dialog leaves the scene.
class UAVReward : public WithCsb<RewardDialog, UAVRewardViewCsb> {
public:
    UAVReward() : WithCsb("UAVReward") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void onClose() override;

    void setReward();

    DronePrize _tPrize;
};

/// The player's balances, as the drone's draws go by them.
Purse currentPurse();

}  // namespace qm
