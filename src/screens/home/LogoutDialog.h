#pragma once

#include "ui/Dialog.h"

namespace qm {

struct LogoutDialogViewCsb : Csb {
    Widget* noBtn = find<Widget>("noBtn");
    Widget* yesBtn = find<Widget>("yesBtn");
    Widget* close_img = find<Widget>("close_img");
};

/// Confirms a log-out, after which the game starts over with the device's own login.
class LogoutDialog : public WithCsb<Dialog, LogoutDialogViewCsb> {
public:
    LogoutDialog() : WithCsb("LogoutDialog") {}

private:
    void initContrl(const Args& args) override;

    void onButtonYesClicked();
};

}  // namespace qm
