/*
 * Sets a looping figure on the help page and wires the close button; beyond that the dialog keeps
 * no state.
 */
#include "screens/challenge/HowToPlayInCalendarDialog.h"

#include "data/Defs.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {

void HowToPlayInCalendarDialog::initView(const Args&) {
    const Size page = csb()._pPanel->getContentSize();
    auto* prince = csb()._pPanel->addChild(std::make_unique<SkeletonAnimation>("HTW_boy"), kZorder::kPrinceLayer);
    // The place is a share of the page, so it follows the panel's size.
    prince->setPosition({page.width / 2, page.height / 3});
    prince->setAnimation("stand", true);
}

void HowToPlayInCalendarDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonClose);
    playSound(strSoundOpenWindow);
}

}  // namespace qm
