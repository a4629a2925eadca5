#pragma once

#include <vector>

#include "screens/play/answer/AnswerArea.h"
#include "ui/Screen.h"

namespace qm {

struct BombDialogViewCsb : Csb {
    SceneNode* mainNode = find("mainNode");
    Button* confirmBtn = find<Button>("mainNode/confirmBtn");
    Button* cancelBtn = find<Button>("mainNode/cancelBtn");
    Button* bombBtn = find<Button>("mainNode/bombBtn");
    SceneNode* desBg = find("mainNode/desBg");
    Text* desL = find<Text>("desBg/desL");
    SceneNode* answerNode = find("mainNode/answerNode");
};

/// The layer on which the player picks a word for the bomb. Taps pass through it to the grid, which holds the pick.
/// Nothing is charged until a word is revealed, so closing it is always free.
class BombDialog : public WithCsb<Layer, BombDialogViewCsb>, public BombOverlay {
public:
    BombDialog() : WithCsb("BombDialog") {}

    void update(float dt) override;
    /// Marks the word through `cell`, or else every word that may be picked.
    void updateAnswerIcons(bool isSelect, GridCell cell = {}) override;

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void setBtnVisible(bool visible);
    void onButtonConfirmClicked();
    void onButtonCancelClicked() { updateAnswerIcons(false); }
    void onButtonBombClicked(TouchPhase phase);
    void explode();

    std::vector<SceneNode*> bombNodeArr;
    /// How many cells the words left had at the last drawing.
    std::size_t _nOpenCells = 0;
};

}  // namespace qm
