#pragma once

#include "engine/widgets/LoadingBar.h"
#include "screens/boot/LoadingRules.h"
#include "ui/Screen.h"

namespace qm {

struct GameLoadingLayerViewCsb : Csb {
    LoadingBar* _LoadingBar = find<LoadingBar>("LoadingBar_1");
    Text* _par = find<Text>("par");
};

/// The first screen. While its bar fills it logs in, settles the attribution and asks whether the player is blocked.
class GameLoadingLayer : public WithCsb<Layer, GameLoadingLayerViewCsb> {
public:
    GameLoadingLayer() : WithCsb("GameLoadingLayer") {}

    void update(float dt) override;

private:
    static constexpr float TIME_OUT = 30;

    void initData(const Args& args) override;
    void initView(const Args& args) override;

    void showProgress();
    void settleUserType();
    void getConfigAndServerShield(int userType);
    void checkNextAction();
    void showEarnDia();
    void showMain();

    LoadingState _tState;
    /// In bar units; the bar is full at TIME_OUT.
    float progress = 0;
    float speed = 5;
    bool errorDialogShow = false;
    /// The screen takes only one of its exits.
    bool _bHandedOver = false;
    /// Its frames draw little: the sheets decoded while the bar fills go up on them.
    std::shared_ptr<void> _pUploads;
};

}  // namespace qm
