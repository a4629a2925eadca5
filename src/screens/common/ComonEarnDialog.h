#pragma once

#include "data/Types.h"
#include "ui/Dialog.h"

namespace qm {

struct ComonEarnDialogViewCsb : Csb {
    Text* titleL = find<Text>("titleL");
    Text* earnNumL = find<Text>("earnNumL");
    Text* BtnText = find<Text>("BtnText");
    Button* earnBtn = find<Button>("earnBtn");
};

/// The notice that the game cannot start. Argument: errorType. Its texts are English in every language.
class ComonEarnDialog : public WithCsb<Dialog, ComonEarnDialogViewCsb> {
public:
    ComonEarnDialog() : WithCsb("ComonEarnDialog") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void show(const std::string& title, const std::string& message, const std::string& button);

    std::optional<ErrorType> errorType;
};

}  // namespace qm
