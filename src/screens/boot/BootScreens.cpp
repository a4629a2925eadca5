/*
 * Enters the loading screen and the blocked player's dialog in the table; GameLoadingLayer opens
 * the latter by this name.
 */
#include "screens/Features.h"
#include "screens/boot/GameLoadingLayer.h"
#include "screens/boot/VerifyErrorDialog.h"
#include "ui/ScreenTable.h"

namespace qm {

void addBootScreens(ScreenTable& screens) {
    screens.add<GameLoadingLayer>("GameLoadingLayer");
    screens.add<VerifyErrorDialog>("VerifyErrorDialog");
}

}  // namespace qm
