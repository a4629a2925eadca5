#pragma once

#include "data/themes/TableThemesInfo.h"
#include "ui/Dialog.h"

namespace qm {

struct ThemePurchaseDetailDialogViewCsb : Csb {
    ImageView* _pPreview = find<ImageView>("preview_pic");
    Text* _pTextName = find<Text>("theme_name");
    SceneNode* _pFormerPrice = find("Theme_line_02");
    Text* _pTextFormerPrice = find<Text>("Theme_line_02/coin_text");
    Text* _pTextDesc = find<Text>("Text_desc");
    Button* _pButtonCoin = find<Button>("Button_coin");
    Button* _pButtonClose = find<Button>("Button_close");
};

/// Shows a theme and sells it for coins, or tells on which day of the login bonus it is given.
///
/// Arguments: id.
class ThemePurchaseDetailDialog : public WithCsb<Dialog, ThemePurchaseDetailDialogViewCsb> {
public:
    ThemePurchaseDetailDialog() : WithCsb("ThemePurchaseDetailDialog") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void onButtonCoinClicked();
    void close();

    const ThemeInfo* _pInfo = nullptr;
};

}  // namespace qm
