#pragma once

#include "engine/gfx/Sprite.h"
#include "ui/Dialog.h"

namespace qm {

struct SalesBoxNodeViewCsb : Csb {
    Button* _pButton = find<Button>("Button_1");
    Text* _pTextTime = find<Text>("Text_1");
};

/// The countdown button of the sales package; hidden while there is no offer. Its owner updates it.
class SalesBoxNode : public WithCsb<Node, SalesBoxNodeViewCsb> {
public:
    SalesBoxNode() : WithCsb("SalesBoxNode") {}

    void update(float) override { procSalesPackageButton(); }

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void procSalesPackageButton();
};

struct SalesPackageDialogViewCsb : Csb {
    Text* _pTextTime = find<Text>("Text_time");
    Text* _pTextFirstDigit = find<Text>("Text_current_price_1");
    Text* _pTextPrice = find<Text>("Text_current_price");
    Text* _pTextFullPrice = find<Text>("Text_discount");
    Sprite* _pSpriteAds = find<Sprite>("glimwright_ads_1");
    Button* _pButtonClose = find<Button>("Button_close");
    Button* _pButtonBuy = find<Button>("Button_buy");
};

/// The one-day offer. It closes once the package is bought or the time is up.
///
/// Arguments, optional: openWay.
class SalesPackageDialog : public WithCsb<Dialog, SalesPackageDialogViewCsb> {
public:
    SalesPackageDialog() : WithCsb("SalesPackageDialog") {}

    void update(float dt) override;

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void withdrawOffer();
};

}  // namespace qm
