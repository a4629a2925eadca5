#pragma once

#include <string>
#include <vector>

#include "data/TableHelpGift.h"
#include "ui/Dialog.h"

namespace qm {

struct StuckRewardLayerViewCsb : Csb {
    SceneNode* event = find("event");
};

struct StuckRewardTipCsb : Csb {
    SceneNode* Node_1 = find("Node_1");
    Text* coin_num = find<Text>("Node_1/coin_num");
    Text* tip_num = find<Text>("Node_2/tip_num");
    Text* word_Text = find<Text>("Node_3/word_Text");
};

/// The lucky box for a stuck player: it opens, announces a random gift, pays it and closes, all by itself.
class StuckRewardLayer : public WithCsb<Dialog, StuckRewardLayerViewCsb> {
public:
    StuckRewardLayer() : WithCsb("StuckRewardLayer") {}

private:
    void initView(const Args& args) override;

    void announceGift();
    void onTipEvent(const std::string& event, const SceneNode& source);
    /// Answers the points of the screen where the gift went; none when the level had no use for it.
    std::vector<Vec2> payGift();
    void finish();

    HelpGift rewardType = HelpGift::k20Coins;
};

}  // namespace qm
