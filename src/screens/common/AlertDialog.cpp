/*
 * Copies the arguments into members, fills the view from them and sends both buttons through
 * answer. initData has to run first, because the other two steps use what it stores.
 */
#include "screens/common/AlertDialog.h"

#include "data/Language.h"
#include "data/Sounds.h"
#include "ui/Effects.h"

namespace qm {

void AlertDialog::initData(const Args& args) {
    _strContent = args["content"].asText();
    _strButtonOKText = args["buttonTitleText"].asText(lang("LANG_OK"));
    _strButtonCancelText = args["cancelButtonTitleText"].asText(lang("LANG_CANCEL"));
    _funcOKCallBack = args["okCallBack"].asCallback();
    _funcCancelCallBack = args["cancelCallBack"].asCallback();
    _bSingleButton = args["singleButton"].asBool();
}

void AlertDialog::initView(const Args&) {
    csb()._pTextTitle->setString(lang("LANG_CONFIRM"));
    csb()._pTextContent->setString(_strContent);
    csb()._pButtonOK->setTitleText(_strButtonOKText);
    csb()._pButtonCancel->setTitleText(_strButtonCancelText);
    if (!_bSingleButton) return;
    // With cancel hidden, OK takes the middle of the background instead of its place beside it.
    csb()._pButtonOK->setPositionX(csb()._pImageBG->getContentSize().width / 2);
    csb()._pButtonCancel->setVisible(false);
}

void AlertDialog::initContrl(const Args&) {
    csb()._pButtonOK->onClick([this] { answer(_funcOKCallBack); });
    csb()._pButtonCancel->onClick([this] { answer(_funcCancelCallBack); });
    playSound(strSoundOpenWindow);
}

void AlertDialog::answer(const Callback& callback) {
    // Both buttons stay on screen through the pop-out, and the opener must hear only one of them.
    if (isClosing()) return;
    // The chosen callback runs before closeSelf, so whatever it does happens while the dialog is
    // not yet closing.
    callback();
    closeSelf();
    csb()._pButtonOK->setTouchEnabled(false);
    csb()._pButtonCancel->setTouchEnabled(false);
    playSound(strSoundCloseWindows);
}

}  // namespace qm
