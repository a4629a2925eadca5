/*
 * Registers the theme screens under the names that open them. ChristmasBoxNode asks for
 * "ChristmasShopDialog" by the same text, so the two must change together.
 */
#include "screens/Features.h"
#include "screens/themes/ChristmasShopDialog.h"
#include "screens/themes/ThemeBeGivenDialog.h"
#include "screens/themes/ThemePurchaseDetailDialog.h"
#include "screens/themes/ThemeSelectDialog.h"
#include "ui/ScreenTable.h"

namespace qm {

void addThemeScreens(ScreenTable& screens) {
    screens.add<ChristmasShopDialog>("ChristmasShopDialog");
    screens.add<ThemeBeGivenDialog>("ThemeBeGivenDialog");
    screens.add<ThemePurchaseDetailDialog>("ThemePurchaseDetailDialog");
    screens.add<ThemeSelectDialog>("ThemeSelectDialog");
}

}  // namespace qm
