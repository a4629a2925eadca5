#pragma once

#include "player/finance/ShopData.h"
#include "ui/Node.h"

// The rows of the shop page. They are centred on their position, and draw from the page's sheets.

namespace qm {

struct GameShopItem1ViewCsb : Csb {
    Text* _pTextTitle = find<Text>("titleText");
    Text* _pTextPrice = find<Text>("priceText");
    SceneNode* _pSuperBg = find("img_super_bg_1");
    Button* _pButtonBuy = find<Button>("buyBtn");
};

/// A bundle. Argument: packageType, its number in the catalogue.
class GameShopItem1 : public WithCsb<Node, GameShopItem1ViewCsb> {
public:
    static constexpr float kHeight = 344;

    GameShopItem1() : WithCsb("GameShopItem1") { _strPicName.clear(); }

    std::string getPriceStr() const;

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    const ShopPackage& package() const { return ShopPackageData[_nIndex]; }
    void onButtonBuyClicked();

    std::size_t _nIndex = 0;
};

struct GameShopItem2ViewCsb : Csb {
    Text* _pTextCoin = find<Text>("coinText");
    Text* _pTextPrice = find<Text>("priceText");
    Button* _pButtonBuy = find<Button>("buyBtn_0");
};

/// A coin pack. Argument: coinType, its number in the catalogue.
class GameShopItem2 : public WithCsb<Node, GameShopItem2ViewCsb> {
public:
    static constexpr float kHeight = 160;

    GameShopItem2() : WithCsb("GameShopItem2") { _strPicName.clear(); }

    std::string getPriceStr() const;
    int getCoinNum() const { return pack().coin; }

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    const CoinPack& pack() const { return ShopData[_nIndex]; }
    void onButtonBuyClicked();

    std::size_t _nIndex = 0;
};

}  // namespace qm
