/*
 * Registers the shop screens under the names that open them. A name must match the text given to
 * showDialogByName, as "SalesPackageDialog" does in SalesBoxNode, so a rename has to cover both.
 */
#include "screens/Features.h"
#include "screens/shop/BillingExit.h"
#include "screens/shop/DontlikeadsDialog.h"
#include "screens/shop/GameShop.h"
#include "screens/shop/GameShopNew.h"
#include "screens/shop/SalesPackage.h"
#include "screens/shop/ShopDialog.h"
#include "ui/ScreenTable.h"

namespace qm {

void addShopScreens(ScreenTable& screens) {
    screens.add<BillingExit>("BillingExit");
    screens.add<DontlikeadsDialog>("DontlikeadsDialog");
    screens.add<GameShop>("GameShop");
    screens.add<GameShopNew>("GameShopNew");
    screens.add<SalesPackageDialog>("SalesPackageDialog");
    screens.add<ShopDialog>("ShopDialog");
}

}  // namespace qm
