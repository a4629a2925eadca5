/*
 * Runs two star dialogs on one base: a tap on a star stores the choice and enables the send
 * button, which hands the stored number to the subclass through onRated and then closes the
 * dialog.
 */
#include "screens/legacy/levelend/RatingDialogs.h"

#include "data/Defs.h"
#include "data/Settings.h"
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"
#include "screens/legacy/levelend/LevelRecords.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {

void StarRatingDialog::initContrl(const Args&) {
    constexpr const char* kStarButtons[] = {"Button_one", "Button_two", "Button_three", "Button_four", "Button_five"};
    auto* send = find<Button>("Button_1");
    send->setEnabled(_nCurEvaluate > 0);
    send->onClick([this, send] {
        if (isClosing()) return;
        // Together with the isClosing test, this keeps a second tap from rating twice.
        send->setEnabled(false);
        playSound(strSoundButton1);
        onRated(_nCurEvaluate);
        closeSelf();
    });
    // The star count must not exceed the five names above.
    for (int star = 1; star <= _nStars; ++star) {
        find<Button>(kStarButtons[star - 1])->onClick([this, send, star] {
            csb().timeline().play("star" + std::to_string(star));
            _nCurEvaluate = star;
            send->setEnabled(true);
            playSound(strSoundButton1);
        });
    }
    wireCloseButton(*this, *find<Button>("Button_close"));
    playSound(strSoundOpenWindow);
}

void RateAppDialog::onRated(int rating) {
    // Three stars or fewer leave the flag unset, so WinDialog may ask again after a later level.
    if (rating <= 3) return;
    SaveManager::getInstance().saveRatedAppFlag();
    host().openURL(settings().strAppEvaluateUrl);
}

void LevelEvaluateDialog::onRated(int rating) { postLevelRecord(kType::kProtoHead::Evaluate, {rating, ""}); }

}  // namespace qm
