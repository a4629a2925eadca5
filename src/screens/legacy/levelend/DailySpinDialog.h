#pragma once

#include <optional>
#include <vector>

#include "screens/legacy/levelend/SpinRules.h"
#include "ui/Dialog.h"

namespace qm {

struct DailySpinDialogViewCsb : Csb {
    SceneNode* Sprite_spin = find("Sprite_spin");
    SceneNode* Sprite_spin_decorate = find("Sprite_spin_decorate");
    SceneNode* Sprite_pointer = find("Sprite_pointer");
    SceneNode* Sprite_bg_top = find("Sprite_bg_top");
    SceneNode* Sprite_hand = find("Sprite_hand");
    Button* Button_close = find<Button>("Button_close");
};

/// The prize wheel: a drag spins it, once, and the sector that it rests on pays. Argument: isFirst, false for no guide.
class DailySpinDialog : public WithCsb<Dialog, DailySpinDialogViewCsb> {
public:
    DailySpinDialog() : WithCsb("DailySpinDialog") {}

    void update(float dt) override;

private:
    enum class Lights { kAlternating, kChasing, kBlinking };

    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    bool onTouchBegin(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    bool canDragAt(Vec2 location) const;
    void setWheelRotation(float degrees);
    void turnTo(int rotation, float seconds, Ease ease);
    void startSpin(int num);
    void showResult();
    void showRewardAni(int coin);
    void movePointer();
    void showLightsByType(Lights type);
    void hideGuide();

    std::vector<SceneNode*> _tSpriteLights;
    std::optional<Vec2> _pCurDragPos;
    SpinDirection _strCurDirection = SpinDirection::kNone;
    int _nCurForce = 0;
    bool _bSpun = false;
    int _fFinalRotation = 0;
    /// Where the wheel stood at the last tick sound.
    float _fTickRotation = 0;
};

/// The pop-up over the wheel, whose button closes that. Argument: coin.
class SpinGotRewardEffectNode : public WithCsb<Node> {
public:
    SpinGotRewardEffectNode() : WithCsb("SpinGotRewardEffectNode") {}

private:
    void initContrl(const Args& args) override;

    void onButtonClaimPrizeClicked();
};

}  // namespace qm
