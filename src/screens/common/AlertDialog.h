#pragma once

#include "ui/Dialog.h"

namespace qm {

struct AlertDialogViewCsb : Csb {
    SceneNode* _pImageBG = find("Image_bg");
    Text* _pTextTitle = find<Text>("Text_title");
    Text* _pTextContent = find<Text>("Text_content");
    Button* _pButtonOK = find<Button>("Button_ok");
    Button* _pButtonCancel = find<Button>("Button_cancel");
};

/// Asks for a confirmation, or with `singleButton` only tells something.
///
/// Arguments, all optional: content, okCallBack, cancelCallBack, singleButton, buttonTitleText, cancelButtonTitleText.
class AlertDialog : public WithCsb<Dialog, AlertDialogViewCsb> {
public:
    AlertDialog() : WithCsb("AlertDialog") {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void answer(const Callback& callback);

    std::string _strContent;
    std::string _strButtonOKText;
    std::string _strButtonCancelText;
    Callback _funcOKCallBack;
    Callback _funcCancelCallBack;
    bool _bSingleButton = false;
};

}  // namespace qm
