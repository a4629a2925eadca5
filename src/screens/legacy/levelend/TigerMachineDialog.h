#pragma once

#include <optional>

#include "engine/audio/AudioEngine.h"
#include "ui/Dialog.h"

namespace qm {

struct TigerMachineDialogViewCsb : Csb {
    SceneNode* Node_bai = find("PanelCut/Node_bai");
    SceneNode* Node_shi = find("PanelCut/Node_shi");
    SceneNode* Node_ge = find("PanelCut/Node_ge");
    Button* Button_spine = find<Button>("Button_spine");
};

/// The slot machine: one press draws a prize, and three reels come to rest on its digits. It then pays, hands the
/// amount to the older result dialog and closes. Arguments: randomStart, randomFinish, needShowButtonVedioOnClose.
class TigerMachineDialog : public WithCsb<Dialog, TigerMachineDialogViewCsb> {
public:
    TigerMachineDialog() : WithCsb("TigerMachineDialog") {}

private:
    void initData(const Args& args) override;
    void initContrl(const Args& args) override;
    void onClose() override { payPrize(); }

    void onButtonSpineClicked();
    void start();
    void payPrize();
    void onFrameEvent(const std::string& event);

    int _nRandomStart = 0;
    int _nRandomFinish = 0;
    int _nRewardCoin = 0;
    bool _bPrizeOwed = false;
    bool _bNeedShowButtonVedioOnClose = false;
    std::optional<EffectId> _pRotationSoundID;
};

}  // namespace qm
