/*
 * Wires a click to the dialog's closing; both are captured by reference, and isClosing is checked
 * first so that a second click cannot repeat beforeClosing.
 */
#include "ui/CloseButton.h"

#include "data/Sounds.h"
#include "ui/Dialog.h"
#include "ui/Effects.h"

namespace qm {

void wireCloseButton(Dialog& dialog, Widget& button, std::function<void()> beforeClosing) {
    button.onClick([&dialog, &button, beforeClosing = std::move(beforeClosing)] {
        if (dialog.isClosing()) return;
        if (beforeClosing) beforeClosing();
        dialog.closeSelf();
        button.setTouchEnabled(false);
        playSound(strSoundCloseWindows);
    });
}

}  // namespace qm
