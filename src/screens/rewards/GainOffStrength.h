#pragma once

#include "screens/rewards/RewardDialog.h"

namespace qm {

/// Offers, for a video, the energy that would have grown back while the game was away. Declined points are lost.
///
/// Arguments: strenghtNum, the points on offer, and beginPos, the point that they fly to.
class GainOffStrength : public VideoOfferDialog {
public:
    GainOffStrength() : VideoOfferDialog("GainOffStrength") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void onButtonVedioClicked() override;
    void onVideoWatched() override;
    void onNoBtnClicked();

    Vec2 _posTarget;
    int _nCount = 1;
};

}  // namespace qm
