/*
 * Gathers the features' screens into one ScreenTable, which Game::open gives to the Ui; a new
 * feature's screens join the game through another add call here.
 */
#include "app/Screens.h"

#include "screens/Features.h"

namespace qm {

ScreenTable allScreens() {
    ScreenTable screens;
    addBootScreens(screens);
    addCashOutScreens(screens);
    addChallengeScreens(screens);
    addCommonScreens(screens);
    addOlderLevelEndScreens(screens);
    addShareScreens(screens);
    addHomeScreens(screens);
    addOlderHomeScreens(screens);
    addSettingsScreens(screens);
    addPlayScreens(screens);
    addRewardsScreens(screens);
    addShopScreens(screens);
    addThemeScreens(screens);
    return screens;
}

}  // namespace qm
