/*
 * Declares the home screen and the binder that looks up its widgets by their layout names. The
 * display code and the button code work on the same bound pointers, so renaming a widget in the
 * layout affects both.
 */
#pragma once

#include "flow/ScreenRoles.h"
#include "screens/common/TopBar.h"
#include "ui/Screen.h"

namespace qm {

struct LoginTopEntryViewCsb : Csb {
    Button* startBtn = find<Button>("startBtn");
    Text* costEnegyL = find<Text>("costEnegyL");
    SceneNode* energyPic = find("energyPic");
    // The order must follow EnergyCounter's fields: full, partial, countdown. All three are texts,
    // so the compiler would not notice a swap.
    EnergyCounter energy{find<Text>("energyNum"), find<Text>("energyNumMin"), find<Text>("timeText")};
    Text* goldNum = find<Text>("goldNum");
    Text* diamondNum = find<Text>("diamondNum");
    SceneNode* diamondPic = find("diamondPic");
    SceneNode* moneyPic = find("moneyPic");
    SceneNode* headNode = find("headNode");
    // This button and the next two fields form the lucky card group; their layout names do not say
    // so.
    Button* luckyCardBtn = find<Button>("Button_3");
    Text* luckyCardTime = find<Text>("text_time");
    SceneNode* luckyCardReady = find("sp");
};

/// The home screen. LoginTopEntry.cpp has what it shows, LoginTopEntryControls.cpp what its buttons do.
class LoginTopEntry : public WithCsb<Layer, LoginTopEntryViewCsb>, public LevelStarter {
public:
    LoginTopEntry() : WithCsb("LoginTopEntry") {}

    void update(float dt) override;
    // Goes through the same checks as a tap, so energy is tested again and a disabled start button
    // still blocks it.
    void resumeLevelStart() override { startGameClick(); }

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void initBrilliance();
    void initBroadCast();
    void initDeveloperControls();
    void updateLayout();
    void updateAdBtmLayout();

    void updateFinance();
    void checkLuckyCardTime();
    void updateLevelTitle();
    void updateLanguage();
    void updateSheild();
    void updateOffStrength();
    void updateAvatar();
    void sethead(const std::string& fileName);

    // Receives every touch phase, for the press effect; only the release starts a game.
    void onButtonStartClicked(TouchPhase phase);
    void jumpToLevel(const std::string& inputStr);

    void startGameClick();
};

}  // namespace qm
