/*
 * Enters the older home screens in the screen table, pairing each class with the name it is
 * registered under.
 */
#include "screens/Features.h"
#include "screens/legacy/home/DormantLayers.h"
#include "screens/legacy/home/GMToolLayer.h"
#include "screens/legacy/home/MainLayer.h"
#include "screens/legacy/home/SelectDialog.h"
#include "screens/legacy/home/SelectProgressDialog.h"
#include "screens/legacy/home/WhatsNewDialog.h"
#include "ui/ScreenTable.h"

namespace qm {

void addOlderHomeScreens(ScreenTable& screens) {
    screens.add<DebugLayer>("DebugLayer");
    // This key is the _strName that the class sets for itself; its layout goes by the shorter
    // "ExchangeLayer".
    screens.add<ExchangeLayerView>("ExchangeLayerView");
    screens.add<GMToolLayer>("GMToolLayer");
    screens.add<MainLayer>("MainLayer");
    screens.add<SelectDialog>("SelectDialog");
    screens.add<SelectProgressDialog>("SelectProgressDialog");
    screens.add<SplashLayer>("SplashLayer");
    screens.add<WhatsNewDialog>("WhatsNewDialog");
}

}  // namespace qm
