#pragma once

#include "ui/Dialog.h"

namespace qm {

struct ChristmasShopDialogViewCsb : Csb {
    Button* _pButtonClose = find<Button>("Node_1/Image_bg/Button_close");
    Button* _pButtonTry = find<Button>("Node_1/Image_bg/Button_try");
    Button* _pButtonBuy = find<Button>("Node_1/Image_bg/Button_buy");
    SceneNode* _pPurchased = find("Node_1/purchased");
};

/// The seasonal offer: a free theme to try, and a package of coins that can be bought once.
///
/// Arguments, optional: openWay.
class ChristmasShopDialog : public WithCsb<Dialog, ChristmasShopDialogViewCsb> {
public:
    ChristmasShopDialog() : WithCsb("ChristmasShopDialog") {}

    void update(float dt) override;

private:
    static constexpr int _nThemeID = 11;

    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    /// The layout's "born" clip is the entrance.
    void showStartAni() override;

    void onFrameEvent(const std::string& event);
    void showPurchasedState();
    void onButtonTryClicked();
    void onButtonBuyClicked();

    std::string _strOpenWay;
};

}  // namespace qm
