#pragma once

#include "ui/Dialog.h"

namespace qm {

struct FreeHintUseUpDialogViewCsb : Csb {
    Button* _pButtonOK = find<Button>("Image_bg/Button_collect");
};

/// Tells the player that the day's free hints are used up.
class FreeHintUseUpDialog : public WithCsb<Dialog, FreeHintUseUpDialogViewCsb> {
public:
    FreeHintUseUpDialog() : WithCsb("FreeHintUseUpDialog") {}

private:
    void initContrl(const Args& args) override;
};

}  // namespace qm
