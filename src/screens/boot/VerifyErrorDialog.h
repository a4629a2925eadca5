#pragma once

#include "ui/Dialog.h"

namespace qm {

struct VerifyErrorDialogViewCsb : Csb {
    Button* Button_1 = find<Button>("Button_1");
};

/// Tells a blocked player so. Its only button writes to support and ends the program.
class VerifyErrorDialog : public WithCsb<Dialog, VerifyErrorDialogViewCsb> {
public:
    VerifyErrorDialog() : WithCsb("VerifyErrorDialog") {}

private:
    void initContrl(const Args& args) override;

    void updateLanguage();
    void onButtonCloseClicked();
};

}  // namespace qm
