/*
 * Gives the dialog's OK button the closing role and plays the opening sound.
 */
#include "screens/play/tools/FreeHintUseUpDialog.h"

#include "data/Sounds.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {

void FreeHintUseUpDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonOK);
    playSound(strSoundOpenWindow);
}

}  // namespace qm
