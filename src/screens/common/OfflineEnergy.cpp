/*
 * Reads from the save what was earned while away and, if there is something, passes it to a
 * dialog.
 */
#include "screens/common/OfflineEnergy.h"

#include "player/save/SaveManager.h"
#include "screens/common/TopBar.h"
#include "ui/ArgValues.h"
#include "ui/UIManager.h"

namespace qm {

void offerOfflineEnergy(const SceneNode* energyIcon) {
    auto& save = SaveManager::getInstance();
    const OfflineEnergy earned = save.isStrangthOffMax() ? OfflineEnergy{} : save.getIsStrangthOffTimes();
    if (earned.show) {
        Args args{{"strenghtNum", earned.count}};
        if (energyIcon) args.set("beginPos", pointValue(bottomCenterOnScreen(*energyIcon)));
        UIManager::getInstance().showDialogByName("GainOffStrength", kZorder::kNormalDialog, args);
    }
    // Stamped last, because the reading above depends on the previous stamp.
    save.saveAddStrangthOffTimes();
}

}  // namespace qm
