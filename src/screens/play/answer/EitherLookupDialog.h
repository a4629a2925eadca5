#pragma once

#include "ui/Dialog.h"

namespace qm {

struct EitherLookupDialogViewCsb : Csb {
    Button* _pButtonWords1 = find<Button>("Image_bg/Button_01");
    Button* _pButtonWords2 = find<Button>("Image_bg/Button_02");
    Button* _pButtonClose = find<Button>("Image_bg/Button_cancel");
};

/// Offers the two found words that cross at a tapped cell, from the list `words`. The board has no dictionary panel to
/// look one up in, so a choice only closes it.
class EitherLookupDialog : public WithCsb<Dialog, EitherLookupDialogViewCsb> {
public:
    EitherLookupDialog() : WithCsb("EitherLookupDialog") {}

protected:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

private:
    void onWordTouched(Button& button, TouchPhase phase);
};

}  // namespace qm
