#pragma once

#include "ui/Dialog.h"

namespace qm {

struct SelectProgressDialogViewCsb : Csb {
    Text* _pTextServerLevel = find<Text>("Node_1_level_number");
    Text* _pTextServerCoin = find<Text>("Node_1_coin_number");
    Button* _pButtonServer = find<Button>("Node_1_Button_select");
    Text* _pTextLocalLevel = find<Text>("Node_2_level_number");
    Text* _pTextLocalCoin = find<Text>("Node_2_coin_number");
    Button* _pButtonLocal = find<Button>("Node_2_Button_select");
};

/// Sets the game server's save, the argument `data`, beside the device's. Either choice only closes the dialog: the
/// game server's save is never applied.
class SelectProgressDialog : public WithCsb<Dialog, SelectProgressDialogViewCsb> {
public:
    SelectProgressDialog() : WithCsb("SelectProgressDialog") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
};

}  // namespace qm
