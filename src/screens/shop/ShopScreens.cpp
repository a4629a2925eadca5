#include "screens/Features.h"
#include "screens/shop/BillingExit.h"
#include "screens/shop/GameShop.h"
#include "screens/shop/GameShopNew.h"
#include "ui/ScreenTable.h"

namespace qm {

void addShopScreens(ScreenTable& screens) {
    screens.add<BillingExit>("BillingExit");
    screens.add<GameShop>("GameShop");
    screens.add<GameShopNew>("GameShopNew");
}

}  // namespace qm
