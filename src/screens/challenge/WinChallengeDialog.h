/*
 * Declares the result dialog with the state that its phases share. The level, the lives and the
 * animation names are fixed on opening; after that only the phase and the shown percentage change.
 */
#pragma once

#include <array>
#include <memory>

#include "engine/widgets/LoadingBar.h"
#include "screens/challenge/ChallengeRules.h"
#include "ui/Dialog.h"

namespace qm {

struct WinChallengeDialogViewCsb : Csb {
    SceneNode* _pNodePrince = find("Node_2");
    LoadingBar* _pLoadingBar = find<LoadingBar>("LoadingBar_bar");
    Text* _pTextCoinNum = find<Text>("Text_coin_num");
    Text* _pTextMonth = find<Text>("Text_month");
    // In order of grade, so medal n is at index n - 1.
    std::array<SceneNode*, kMedalCount> _tSpriteGrades{find("Sprite_bronze"), find("Sprite_silver"),
                                                       find("Sprite_gold")};
};

/// The result of a challenge level, won or lost. It opens before the chain records the level; a tap moves on.
class WinChallengeDialog : public WithCsb<Dialog, WinChallengeDialogViewCsb> {
public:
    WinChallengeDialog() : WithCsb("WinChallengeDialog") {}

    void update(float dt) override;

private:
    // Goes forward only: the opening animation ends the first phase, a tap the second.
    enum class Phase { kOpening, kWaiting, kLeaving };

    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void showStartAni() override { addVeil(); }
    void showEndAni() override { closeOver(); }
    // Touches are refused until the opening has played.
    bool onTouchBegin(const Touch&) override { return _kPhase != Phase::kOpening; }
    void onTouchEnded(const Touch& touch) override;

    void showDate();
    void showProgress();
    void showPrince();
    void onFrameEvent(const std::string& event);
    void popMedal(int medal);
    bool isWon() const { return _nLives > 0; }

    /// Null when it is opened outside a challenge.
    std::shared_ptr<const SectionRow> _pCurSectionInfo;
    Phase _kPhase = Phase::kOpening;
    // The lives at the time of opening, kept so that the result does not change while the dialog
    // is up.
    int _nLives = 0;
    const char* _pBornAnimationName = "";
    const char* _pLoopAnimationName = "";
    // What the bar shows now; it climbs to the target and never passes it.
    float _nCurPercent = 0;
    float _nTargetPercent = 0;
};

}  // namespace qm
