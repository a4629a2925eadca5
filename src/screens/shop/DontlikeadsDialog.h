#pragma once

#include "engine/gfx/Sprite.h"
#include "ui/Dialog.h"

namespace qm {

struct DontlikeadsDialogViewCsb : Csb {
    Sprite* _pSpriteAds = find<Sprite>("glimwright_ads_2");
    Button* _pButtonGo = find<Button>("Button_go");
    Button* _pButtonClose = find<Button>("Button_close");
};

/// Points a player who is tired of advertising to the older shop.
class DontlikeadsDialog : public WithCsb<Dialog, DontlikeadsDialogViewCsb> {
public:
    DontlikeadsDialog() : WithCsb("DontlikeadsDialog") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
};

}  // namespace qm
