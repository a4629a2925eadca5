#pragma once

#include "flow/cash/StageRewards.h"
#include "screens/rewards/RewardDialog.h"

namespace qm {

/// Offers one draw of the level's cash box, coins or money, for a video. Opening it uses up the level's box.
class CashOfferDialog : public VideoOfferDialog {
protected:
    using VideoOfferDialog::VideoOfferDialog;

    void initData(const Args& args) override;

    /// Credits the prize at once; its icons follow.
    void payPrize(Vec2 from, Vec2 to) const;

    CashBoxPrize _tPrize;
};

}  // namespace qm
