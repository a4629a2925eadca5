#pragma once

#include "ui/Dialog.h"

namespace qm {

struct MotherDayDialogViewCsb : Csb {
    Button* _pButton = find<Button>("Button");
};

/// A holiday banner that opens the update news. Its creator places it.
class MotherDayNode : public WithCsb<Node, MotherDayDialogViewCsb> {
public:
    MotherDayNode() : WithCsb("MotherDayDialog") {}

private:
    void initContrl(const Args& args) override;
};

struct WhatsNewDialogViewCsb : Csb {
    Button* _pButtonOK = find<Button>("Button_ok");
    Button* _pThemeImageBg = find<Button>("picture");
    Text* _pCoinNumtext = find<Text>("coin_num");
};

/// The update news, with a way to the themes and a gift of coins that every OK pays.
class WhatsNewDialog : public WithCsb<Dialog, WhatsNewDialogViewCsb> {
public:
    WhatsNewDialog() : WithCsb("WhatsNewDialog") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
};

}  // namespace qm
