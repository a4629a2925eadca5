#pragma once

#include "screens/rewards/CashOfferDialog.h"

namespace qm {

/// The cash box that lay hidden on a cell of the grid. The level cannot end while it is open.
///
/// Argument: beginPos, the point that the prize flies to; by default its counter in the HUD.
class WordReward : public CashOfferDialog {
public:
    WordReward() : CashOfferDialog("WordReward", {.limitsSpinner = true}) {}

    void closeSelf() override;

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void onClose() override;

    void onButtonVedioClicked() override;
    void onVideoWatched() override;
    void openRewArd();
    void showBox(bool opened);

    Vec2 _posTarget;
};

}  // namespace qm
