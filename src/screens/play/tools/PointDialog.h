#pragma once

#include "screens/play/answer/AnswerArea.h"
#include "ui/Screen.h"

namespace qm {

struct PointDialogViewCsb : Csb {
    SceneNode* _mainNode = find("mainNode");
    SceneNode* _cancelBtn = find("cancelBtn");
    SceneNode* _desBg = find("desBg");
    Text* _desL = find<Text>("desL");
    SceneNode* _answerNode = find("answerNode");
    SceneNode* _img_star = find("img_star");
};

/// The layer that lights up the hidden cells while the HUD is in target mode. It takes no taps: the grid reveals and
/// charges, and its cancel button is a picture over the HUD's target button.
class PointDialog : public WithCsb<Layer, PointDialogViewCsb>, public TargetOverlay {
public:
    PointDialog() : WithCsb("PointDialog") {}

    void update(float dt) override;
    void updateEffect(Vec2 pos) override;
    /// Also ends target mode.
    void closeSelf() override;

private:
    void initView(const Args& args) override;

    float scaleNum = 1;
};

}  // namespace qm
