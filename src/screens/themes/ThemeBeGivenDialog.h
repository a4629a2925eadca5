#pragma once

#include "data/themes/TableThemesInfo.h"
#include "ui/Dialog.h"

namespace qm {

struct ThemeBeGivenDialogViewCsb : Csb {
    ImageView* _pImageBG = find<ImageView>("Image_bg");
    Text* _pTextTheme = find<Text>("Image_bg/Text_theme_1");
    Button* _pButtonChange = find<Button>("Button_change");
    Button* _pButtonLater = find<Button>("Button_later");
};

/// Tells that the login bonus has given a theme, and offers to switch to it. The opener saves the gift.
///
/// Arguments: themeID.
class ThemeBeGivenDialog : public WithCsb<Dialog, ThemeBeGivenDialogViewCsb> {
public:
    ThemeBeGivenDialog() : WithCsb("ThemeBeGivenDialog") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void onButtonChangeClicked();
    void onButtonLaterClicked();
    void endChoice();

    const ThemeInfo* _pInfo = nullptr;
};

}  // namespace qm
