#include "screens/Features.h"
#include "screens/rewards/UAV.h"
#include "screens/rewards/UAVLayer.h"
#include "ui/ScreenTable.h"

namespace qm {

void addRewardsScreens(ScreenTable& screens) {
    screens.add<UAV>("UAV");
    screens.add<UAVLayer>("UAVLayer");
}

}  // namespace qm
