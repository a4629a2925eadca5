/*
 * Fills its texts by the current language, and on its button closes, opens the mail and ends the
 * program.
 */
#include "screens/boot/VerifyErrorDialog.h"

#include "data/Types.h"
#include "engine/scene/Director.h"
#include "host/HelpFunc.h"
#include "ui/Effects.h"

namespace qm {

void VerifyErrorDialog::initContrl(const Args&) {
    updateLanguage();
    // Covers later changes of language; the call above fills the texts the first time.
    listenTo(kType::kEvent::kUpdateLanguage, [this] { updateLanguage(); });
    csb().Button_1->onClick([this] { onButtonCloseClicked(); });
}

void VerifyErrorDialog::updateLanguage() {
    for (const char* name : {"Text_1", "Text_18", "Text_2"}) showTaggedText(*find(name));
}

void VerifyErrorDialog::onButtonCloseClicked() {
    closeSelf();
    host().openEmail();
    Director::getInstance().end();
}

}  // namespace qm
