/*
 * Fills the given table with the shared dialogs and layers, each under a string key that repeats
 * its class name, so renaming a class does not rename its key.
 */
#include "flow/LoadingLayer.h"
#include "screens/Features.h"
#include "screens/common/AlertDialog.h"
#include "screens/common/ComonEarnDialog.h"
#include "screens/common/TranslateLayer.h"
#include "screens/common/WaitingLayer.h"
#include "ui/ScreenTable.h"

namespace qm {

void addCommonScreens(ScreenTable& screens) {
    screens.add<AlertDialog>("AlertDialog");
    screens.add<ComonEarnDialog>("ComonEarnDialog");
    screens.add<LoadingLayer>("LoadingLayer");
    screens.add<TranslateLayer>("TranslateLayer");
    screens.add<WaitingLayer>("WaitingLayer");
}

}  // namespace qm
