/*
 * Adds the reward dialogs and drone screens to the caller's table, each under a string equal to
 * its class name. The compiler does not tie the string to the type, so renaming a class leaves its
 * key as it was.
 */
#include "screens/Features.h"
#include "screens/rewards/BuyStrength.h"
#include "screens/rewards/GainCashReward.h"
#include "screens/rewards/GainOffStrength.h"
#include "screens/rewards/SevelLogin.h"
#include "screens/rewards/UAV.h"
#include "screens/rewards/UAVLayer.h"
#include "screens/rewards/UAVOpenDialog.h"
#include "screens/rewards/UAVReward.h"
#include "screens/rewards/WordReward.h"
#include "ui/ScreenTable.h"

namespace qm {

void addRewardsScreens(ScreenTable& screens) {
    screens.add<BuyStrength>("BuyStrength");
    screens.add<GainCashReward>("GainCashReward");
    screens.add<GainOffStrength>("GainOffStrength");
    screens.add<SevelLogin>("SevelLogin");
    screens.add<UAV>("UAV");
    screens.add<UAVLayer>("UAVLayer");
    screens.add<UAVOpenDialog>("UAVOpenDialog");
    screens.add<UAVReward>("UAVReward");
    screens.add<WordReward>("WordReward");
}

}  // namespace qm
