/*
 * Shows two words on buttons and closes on a choice or on the close button.
 */
#include "screens/play/answer/EitherLookupDialog.h"

#include "ui/CloseButton.h"

namespace qm {
namespace {

constexpr Color kWordColor{89, 56, 45};

}  // namespace

void EitherLookupDialog::initView(const Args& args) {
    // The list counts from 1, unlike the vector it was made from.
    csb()._pButtonWords1->setTitleText(args["words"][1].asText());
    csb()._pButtonWords2->setTitleText(args["words"][2].asText());
}

void EitherLookupDialog::initContrl(const Args&) {
    for (Button* button : {csb()._pButtonWords1, csb()._pButtonWords2}) {
        button->addTouchEventListener([this, button](TouchPhase phase) { onWordTouched(*button, phase); });
    }
    wireCloseButton(*this, *csb()._pButtonClose);
}

void EitherLookupDialog::onWordTouched(Button& button, TouchPhase phase) {
    // Runs in every phase, so the colour returns once the button is no longer pressed.
    button.getTitleLabel().setTextColor(button.isPressed() ? kWhite : kWordColor);
    if (phase == TouchPhase::kEnded && !isClosing()) closeSelf();
}

}  // namespace qm
