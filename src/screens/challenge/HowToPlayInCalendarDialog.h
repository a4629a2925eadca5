/*
 * Declares the help dialog and finds the two nodes of its layout that the code touches.
 */
#pragma once

#include "ui/Dialog.h"

namespace qm {

struct HowToPlayInCalendarDialogViewCsb : Csb {
    Button* _pButtonClose = find<Button>("Button_close");
    // The figure is added to this panel inside the page view.
    SceneNode* _pPanel = find("PageView/Panel_1");
};

/// Explains the daily challenge.
class HowToPlayInCalendarDialog : public WithCsb<Dialog, HowToPlayInCalendarDialogViewCsb> {
public:
    HowToPlayInCalendarDialog() : WithCsb("HowToPlayInCalendarDialog") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
};

}  // namespace qm
