#include "screens/shop/Store.h"

#include "host/HelpFunc.h"

namespace qm {

std::string priceOf(std::string_view sku, std::string_view cataloguePrice) {
    const std::string price = host().getPrice(std::string(sku));
    return price.empty() ? std::string(cataloguePrice) : price;
}

void startPurchase(std::string_view sku) {
    // There is one purchase state: overwriting a success would lose what the player has paid for.
    if (host().getPurchaseState() == ShopType::TYPE_BUY_SUC) return;
    host().purchase(std::string(sku));
    host().setPurchaseState(ShopType::TYPE_IN_BUYING);
}

std::string eventPrefixOf(const Args& args) {
    const std::string gototype = args["gototype"].asText();
    return gototype == "game" ? "play_" : gototype == "gamewin" ? "pass_" : "home_";
}

}  // namespace qm
