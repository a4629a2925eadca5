#pragma once

#include "player/finance/ShopData.h"
#include "ui/Dialog.h"

namespace qm {

struct GameShopViewCsb : Csb {
    Button* _pCloseImg = find<Button>("close_img");

    // Packs count from 1.
    Button* button(int pack) const { return find<Button>("btn_" + std::to_string(pack)); }
    Text* price(int pack) const { return find<Text>("text" + std::to_string(pack)); }
    Text* coins(int pack) const { return find<Text>("money_txt_" + std::to_string(pack)); }
};

/// The six coin packs as a dialog. The free-coins offer follows it.
///
/// Arguments, optional: gototype, "game" or "gamewin".
class GameShop : public WithCsb<Dialog, GameShopViewCsb> {
public:
    GameShop() : WithCsb("GameShop") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void onClose() override;

    void purchase(const CoinPack& pack);

    std::string _strEventPrefix;
};

}  // namespace qm
