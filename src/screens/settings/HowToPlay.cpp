/*
 * Tracks the showing of a one-page tutorial and wires its close button.
 */
#include "screens/settings/HowToPlay.h"

#include "host/Analytics.h"
#include "ui/CloseButton.h"

namespace qm {

void HowToPlay::initContrl(const Args&) {
    trackAFB("how_to_play_show");
    wireCloseButton(*this, *csb().find<Widget>("img_close"));
}

}  // namespace qm
