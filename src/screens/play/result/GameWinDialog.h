#pragma once

#include <string>

#include "data/levels/LevelRows.h"
#include "engine/widgets/LoadingBar.h"
#include "flow/ScreenRoles.h"
#include "flow/ads/VideoWait.h"
#include "screens/common/TopBar.h"

namespace qm {

struct GameWinDialogViewCsb : Csb {
    Text* _pTitle = find<Text>("lv");
    Text* _pProgressText = find<Text>("par");
    LoadingBar* _pProgressBar = find<LoadingBar>("LoadingBar_1");
    LayoutNode* _pBox = find<LayoutNode>("Box");
    SceneNode* _pBrillianceHolder = find("brillianceNode");

    Button* _pButtonHome = find<Button>("Button_1");
    Button* _pButtonNext = find<Button>("Button_13");
    Text* _pNextLevel = find<Text>("btnlv");
    Button* _pButtonBonus = find<Button>("Button_2");
    Text* _pBonusText = find<Text>("Text_1");

    EnergyCounter _tEnergy{find<Text>("Text_strength_num"), find<Text>("Text_strength_num_0"), find<Text>("timeText")};
    Text* _pCoinText = find<Text>("Text_coin_num");
    Text* _pMoneyText = find<Text>("MoneyText");
    SceneNode* _pEnergyIcon = find("Sprite_strength");
    SceneNode* _pCoinIcon = find("Sprite_coin");
    SceneNode* _pMoneyIcon = find("MoneyIcon");
};

/// Has the glyphs of the result's texts, and of the reward that the first level's result opens with it, rendered while
/// a level is played.
void renderResultTextsAhead();

/// The layer that celebrates a cleared level and leads to the next one. It opens while GamingManager still holds the
/// cleared level; without one it pays nothing and closes.
class GameWinDialog : public WithCsb<Layer, GameWinDialogViewCsb>, public LevelStarter {
public:
    GameWinDialog() : WithCsb("GameWinDialog") {}

    void update(float dt) override;
    /// Spends one energy on the next level, or offers energy when there is none.
    void nextLvClick();
    void resumeLevelStart() override { nextLvClick(); }

private:
    void initView(const Args& args) override;

    void awardBrilliance(int earned);
    void offerBonus(int brilliance);
    void showProgress(const SectionRow& level);
    void setUpTopBar();
    void setUpBox();
    void makeRoomForBanner();
    void updateFinance();

    void requestBonusVideo();
    void payBonus();
    void openMoneyPanel(const std::string& event);
    void checkChapterOver();
    void leaveForNextLevel();
    void leaveForHome();

    VideoWait _tBonusVideo;
    int coinNum = 0;
    /// The level ends its chapter, and the box has not opened the reward yet.
    bool _isMoney = false;
    bool _bLeaving = false;
};

}  // namespace qm
