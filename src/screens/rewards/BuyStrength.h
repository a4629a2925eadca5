#pragma once

#include "screens/rewards/RewardDialog.h"

namespace qm {

/// Sells energy for coins or for a video, and then resumes the start of a level that was refused for lack of it.
///
/// Argument: beginPos, the point that the energy flies to.
class BuyStrength : public VideoOfferDialog {
public:
    BuyStrength() : VideoOfferDialog("BuyStrength") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void buy();
    void onButtonVedioClicked() override;
    void onVideoWatched() override;
    void onVideoGivenUp() override;

    void setBtnEnabled(bool touchable);
    void deliver();

    Vec2 _posTarget;
};

}  // namespace qm
