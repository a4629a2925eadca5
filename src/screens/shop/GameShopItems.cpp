/*
 * Fills the two kinds of shop row, bundles and coin packs, from the catalogue tables. Each row
 * turns its argument into an index in initData(), and everything after that reads the record at
 * this index: the texts, the picture and the product id that a tap on the buy button sends to
 * startPurchase(). The index must therefore be set before the view is built.
 */
#include "screens/shop/GameShopItems.h"

#include <algorithm>
#include <span>

#include "screens/shop/Store.h"

namespace qm {
namespace {

// The order follows the catalogue, because the row's index picks both the record and the picture.
// A new record needs its picture at the same place here: for an index past the end, showOnly()
// would hide them all.
constexpr const char* kBundleArt[] = {"imgBig", "imgHuge", "imgSuper", "imgUltimate"};
constexpr const char* kPackArt[] = {"img_bunble_coin_1000_115", "img_bunble_coin_3500_118", "img_bunble_coin_6000_119",
                                    "img_bunble_coin_13k_116",  "img_bunble_coin_28k_117",  "img_bunble_coin_72k_120"};

// Catalogue numbers count from 1, indexes from 0. With a count of 4, number 3 gives 2, number 0
// gives 0 and number 9 gives 3. Clamping comes before the cast, so a negative number cannot turn
// into a huge index. The count must be at least 1.
std::size_t indexOf(const Value& number, std::size_t count) {
    return static_cast<std::size_t>(std::clamp(number.asInt(), 1, static_cast<int>(count)) - 1);
}

void showOnly(const Csb& csb, std::span<const char* const> pictures, std::size_t shown) {
    for (std::size_t index = 0; index < pictures.size(); ++index) csb.find(pictures[index])->setVisible(index == shown);
}

}  // namespace

void GameShopItem1::initData(const Args& args) { _nIndex = indexOf(args["packageType"], ShopPackageData.size()); }

void GameShopItem1::initView(const Args&) {
    const std::pair<const char*, int> amounts[] = {{"coinText", package().coin},
                                                   {"randomText", package().randomT},
                                                   {"strengthText", package().energy},
                                                   {"pointText", package().pointT},
                                                   {"bombext", package().bombT}};
    // Labels are looked up by name, so each name in the table above must match its node letter for
    // letter.
    for (const auto& [label, amount] : amounts) csb().find<Text>(label)->setString(std::to_string(amount));
    csb()._pTextTitle->setString(std::string(package().title));
    csb()._pTextPrice->setString(getPriceStr());
    // The first bundle goes without this background; all later ones have it.
    csb()._pSuperBg->setVisible(_nIndex > 0);
    showOnly(csb(), kBundleArt, _nIndex);
}

void GameShopItem1::initContrl(const Args&) {
    csb()._pButtonBuy->onClick([this] { onButtonBuyClicked(); });
}

std::string GameShopItem1::getPriceStr() const { return priceOf(package().sku, package().price); }

void GameShopItem1::onButtonBuyClicked() { startPurchase(package().sku); }

void GameShopItem2::initData(const Args& args) { _nIndex = indexOf(args["coinType"], ShopData.size()); }

void GameShopItem2::initView(const Args&) {
    csb()._pTextCoin->setString(std::to_string(getCoinNum()));
    csb()._pTextPrice->setString(getPriceStr());
    showOnly(csb(), kPackArt, _nIndex);
}

void GameShopItem2::initContrl(const Args&) {
    csb()._pButtonBuy->onClick([this] { onButtonBuyClicked(); });
}

std::string GameShopItem2::getPriceStr() const { return priceOf(pack().sku, pack().price); }

void GameShopItem2::onButtonBuyClicked() { startPurchase(pack().sku); }

}  // namespace qm
