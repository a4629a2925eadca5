#pragma once

#include "data/Types.h"
#include "flow/ads/VideoWait.h"
#include "ui/Dialog.h"

namespace qm {

struct MoneyDialogViewCsb : Csb {
    Button* _pButtonClaim = find<Button>("Button_1_0");
    Button* _pButtonDirect = find<Button>("Button_1");
    Button* _pButtonClose = find<Button>("Button_2");
    Text* _pClaimText = find<Text>("GetText");
    Text* _pDescription = find<Text>("dec");
};

/// The reward at a chapter's end: an amount of one currency, granted once, as a rule for a video.
///
/// Arguments: rewardType (a kFinance), count, beginPos (where the icons fly to).
class MoneyDialog : public WithCsb<Dialog, MoneyDialogViewCsb> {
public:
    MoneyDialog() : WithCsb("MoneyDialog") {}

    void update(float dt) override;

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void showIcon();
    void onButtonVedioClicked();
    void receiveReward(Button& button);
    void addMoneyAct();

    kType::kFinance _rewardType = kType::kFinance::kMoney;
    double _count = 0;
    Vec2 beginPos;
    VideoWait _tVideo{{.giveUp = VideoWait::GiveUp::kOnTime, .limitsSpinner = true}};
};

}  // namespace qm
