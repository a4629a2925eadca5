#pragma once

#include "screens/rewards/CashOfferDialog.h"

namespace qm {

/// The offer behind the HUD's pay button. Unlike a cash box it holds up nothing and counts toward no daily limit.
///
/// Argument: beginPos, the point that the prize flies to.
class GainCashReward : public CashOfferDialog {
public:
    GainCashReward() : CashOfferDialog("GainCashReward") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void onButtonVedioClicked() override;
    void onVideoWatched() override;

    Vec2 _posTarget;
};

}  // namespace qm
