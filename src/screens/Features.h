#pragma once

// Each feature adds its screens to the table, in the <Feature>Screens.cpp of its folder.

namespace qm {

class ScreenTable;

void addBootScreens(ScreenTable& screens);
void addCashOutScreens(ScreenTable& screens);
void addChallengeScreens(ScreenTable& screens);
void addCommonScreens(ScreenTable& screens);
void addOlderLevelEndScreens(ScreenTable& screens);
void addShareScreens(ScreenTable& screens);
void addHomeScreens(ScreenTable& screens);
void addOlderHomeScreens(ScreenTable& screens);
void addSettingsScreens(ScreenTable& screens);
void addPlayScreens(ScreenTable& screens);
void addRewardsScreens(ScreenTable& screens);
void addShopScreens(ScreenTable& screens);
void addThemeScreens(ScreenTable& screens);

}  // namespace qm
