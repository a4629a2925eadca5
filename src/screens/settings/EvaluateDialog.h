#pragma once

#include "ui/Dialog.h"

namespace qm {

struct EvaluateDialogViewCsb : Csb {
    Button* _EvaluateBtn = find<Button>("Button_2");
    ImageView* _Expression = find<ImageView>("dialog_score_face_3_4");
    Text* _textTip = find<Text>("desStr");
    Text* Text_1 = find<Text>("Text_1");

    Widget* starPic(int number) const { return find<Widget>("starPic" + std::to_string(number)); }
};

/// Asks for one to five stars, and sends five to the store and fewer to the mail composer.
class EvaluateDialog : public WithCsb<Dialog, EvaluateDialogViewCsb> {
public:
    EvaluateDialog() : WithCsb("EvaluateDialog") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    void showStartAni() override;
    void showOver() override;

    void updateLanguage();
    void showTip(int stars);
    void chooseStars(int stars);
    void submit();

    int _starCount = 0;
};

}  // namespace qm
