#pragma once

#include "engine/gfx/Sprite.h"
#include "ui/Dialog.h"

namespace qm {

struct AchievementDialogViewCsb : Csb {
    Button* _pButtonClose = find<Button>("Button_close");
    Button* _pButtonShare = find<Button>("Button_share");
    Sprite* _pSpriteSection = find<Sprite>("share_word");
    Sprite* _pSpriteWord = find<Sprite>("Node_2/word");
};

/// Celebrates a milestone (screens/common/Milestones.h).
///
/// Arguments: type ("word" or "section"), id (1 to 4), and callbackOnClose, which runs once, however the dialog leaves.
class AchievementDialog : public WithCsb<Dialog, AchievementDialogViewCsb> {
public:
    AchievementDialog() : WithCsb("AchievementDialog") {}

private:
    void initData(const Args& args) override;
    void initContrl(const Args& args) override;
    void showStartAni() override { addVeil(); }
    void onClose() override { _funCallbackOnClose(); }

    void showMilestone();
    std::string clipName(const char* phase) const;
    void onButtonShareClicked();

    std::string _strType;
    int _nID = 1;
    Callback _funCallbackOnClose;
};

}  // namespace qm
