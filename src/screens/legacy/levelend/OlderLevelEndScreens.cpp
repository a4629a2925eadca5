/*
 * Registers the older level-end dialogs under string names; each name must match the one that
 * callers pass to the UI manager, as WinDialog does when it shows "TigerMachineDialog" or
 * TigerMachineDialog when it looks up "WinDialog", so a rename has to change both sides.
 */
#include "screens/Features.h"
#include "screens/legacy/levelend/DailyBonusDialog.h"
#include "screens/legacy/levelend/DailySpinDialog.h"
#include "screens/legacy/levelend/RatingDialogs.h"
#include "screens/legacy/levelend/StimulateVedioNoteDialog.h"
#include "screens/legacy/levelend/TigerMachineDialog.h"
#include "screens/legacy/levelend/WinDialog.h"
#include "ui/ScreenTable.h"

namespace qm {

void addOlderLevelEndScreens(ScreenTable& screens) {
    screens.add<DailyBonusDialog>("DailyBonusDialog");
    screens.add<DailySpinDialog>("DailySpinDialog");
    screens.add<LevelEvaluateDialog>("LevelEvaluateDialog");
    screens.add<RateAppDialog>("RateAppDialog");
    screens.add<StimulateVedioNoteDialog>("StimulateVedioNoteDialog");
    screens.add<TigerMachineDialog>("TigerMachineDialog");
    screens.add<WinDialog>("WinDialog");
}

}  // namespace qm
