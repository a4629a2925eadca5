#pragma once

#include "ui/Dialog.h"

namespace qm {

struct LanguageDialogViewCsb : Csb {
    struct Choice {
        const char* flag;
        Button* button;
    };

    std::array<Choice, 2> _tButtonLanguages{{{"EN", find<Button>("Button_1")}, {"FR", find<Button>("Button_2")}}};
};

/// Switches texts, levels and progress between English and French. A choice inside a level leads home.
class LanguageDialog : public WithCsb<Dialog, LanguageDialogViewCsb> {
public:
    LanguageDialog() : WithCsb("LanguageDialog") {}

private:
    void initView(const Args&) override { updateBtnSelectState(); }
    void initContrl(const Args& args) override;

    void updateBtnSelectState();
    void onButtonLanguageClicked(std::string_view flag);
};

}  // namespace qm
