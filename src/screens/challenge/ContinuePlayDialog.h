#pragma once

#include "ui/Dialog.h"

namespace qm {

struct ContinuePlayDialogViewCsb : Csb {
    SceneNode* _pImageBG = find("Image_bg");
    Button* _pButtonNum = find<Button>("Button_num");
    Button* _pButtonClose = find<Button>("Button_close");
};

/// Offers new lives for coins. It only checks the balance: the opener takes the price.
///
/// Arguments, both optional: okCallBack, cancelCallBack. At most one of them runs.
class ContinuePlayDialog : public WithCsb<Dialog, ContinuePlayDialogViewCsb> {
public:
    ContinuePlayDialog() : WithCsb("ContinuePlayDialog") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void onButtonNumClicked();
    void answer(const Callback& callback);

    Callback _funcOKCallBack;
    Callback _funcCancelCallBack;
};

}  // namespace qm
