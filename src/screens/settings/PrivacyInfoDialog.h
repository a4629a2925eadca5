/*
 * Binds the privacy page's close button, scroll view and text, which PrivacyInfoDialog fills in
 * initView and wires in initContrl.
 */
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/Dialog.h"

namespace qm {

struct PrivacyInfoDialogViewCsb : Csb {
    // Each name must match a node of the layout, as the lookup goes by that string.
    Button* _pButtonClose = find<Button>("Button_close");
    ScrollView* _pScrollView = find<ScrollView>("ScrollView_1");
    Text* _pTextContent = find<Text>("Text_content");
};

/// What the game stores and sends.
class PrivacyInfoDialog : public WithCsb<Dialog, PrivacyInfoDialogViewCsb> {
public:
    PrivacyInfoDialog() : WithCsb("PrivacyInfoDialog") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
};

}  // namespace qm
