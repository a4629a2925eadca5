#pragma once

#include "engine/gfx/Sprite.h"
#include "player/finance/TableShop.h"
#include "ui/Node.h"

// The rows of the older shop. They draw from the shop's sheets.

namespace qm {

struct ShopDialogItemNodeViewCsb : Csb {
    SceneNode* _pButtonBg = find("Button_bg");
    Sprite* _pSpriteCoin = find<Sprite>("Sprite_coin");
    Text* _pTextCoin = find<Text>("Text_coin");
    Text* _pTextDesc = find<Text>("Text_desc");
    Button* _pButtonBuy = find<Button>("Button_buy");
    Sprite* _pSpriteAds = find<Sprite>("glimwright_ads");
    SceneNode* _pMostPopular = find("Image_most_popular");
    SceneNode* _pBestValue = find("Image_best_value");
};

/// A coin pack. Argument: id, of a TableShop row.
class ShopDialogItemNode : public WithCsb<Node, ShopDialogItemNodeViewCsb> {
public:
    ShopDialogItemNode() : WithCsb("ShopDialogItemNode") { _strPicName.clear(); }

    float getWidth() const { return csb()._pButtonBg->getContentSize().width; }
    float getHeight() const { return csb()._pButtonBg->getContentSize().height; }

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void buy();

    const ShopRow* _pInfo = &TableShop.front();
};

struct LimitedSaleItemNodeViewCsb : Csb {
    Text* _pTextCoin = find<Text>("coin_Text");
    Text* _pTextTime = find<Text>("time_Text");
    Button* _pButtonBuy = find<Button>("Button");
    Sprite* _pSpriteAds = find<Sprite>("glimwright_ads_7");
};

/// The sales package, above the list while the offer runs. The shop updates it.
class LimitedSaleItemNode : public WithCsb<Node, LimitedSaleItemNodeViewCsb> {
public:
    LimitedSaleItemNode() : WithCsb("LimitedSaleItemNode") { _strPicName.clear(); }

    void update(float dt) override;

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
};

}  // namespace qm
