/*
 * Fills a scrolling page with the privacy text in the current language, and closes on its one
 * button.
 */
#include "screens/settings/PrivacyInfoDialog.h"

#include "data/Language.h"
#include "data/Sounds.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {

void PrivacyInfoDialog::initView(const Args&) {
    constexpr float kMargin = 16;
    Text& text = *csb()._pTextContent;
    ScrollView& scroll = *csb()._pScrollView;
    text.setString(lang("LANG_CONTENT_PRIVACY"));
    // The text is set first because its height decides the scroll range: 968 high gives an inner
    // height of 1000, and the text then goes to 984.
    scroll.setInnerContainerSize({scroll.getContentSize().width, text.getContentSize().height + 2 * kMargin});
    text.setPositionY(scroll.getInnerContainerSize().height - kMargin);
}

void PrivacyInfoDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonClose);
    playSound(strSoundOpenWindow);
}

}  // namespace qm
