/*
 * Asks for a star rating and acts on it. The dialog waits, pops up and plays a demonstration on
 * its timeline, whose frame events change the tip. Choosing stars ends the demonstration and
 * enables the button, and submit() goes by the stored count.
 */
#include "screens/settings/EvaluateDialog.h"

#include "data/Language.h"
#include "data/Types.h"
#include "engine/scene/Action.h"
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr int kAllStars = 5;
constexpr int kNoStarTextId = 39, kSomeStarsTextId = 40, kAllStarsTextId = 41;
/// Lets the reward that raised the prompt play out first.
constexpr float kWaitSeconds = 2;
constexpr float kPopSeconds = 0.4f;

}  // namespace

// The timeline is held until showOver() plays it, or it would run during the wait. The button
// stays disabled until a star is chosen, so a submitted count lies between 1 and 5.
void EvaluateDialog::initView(const Args&) {
    csb().timeline().pause();
    SaveManager::getInstance().setIsOpenEvaluate(1);
    csb()._EvaluateBtn->setEnabled(false);
    updateLanguage();
}

void EvaluateDialog::initContrl(const Args&) {
    csb().find<Widget>("Button_1")->onClick([this] {
        // A second press while the dialog is closing is ignored.
        if (!isClosing()) closeSelf();
    });
    csb()._EvaluateBtn->onClick([this] { submit(); });
    for (int stars = 1; stars <= kAllStars; ++stars)
        csb().starPic(stars)->onClick([this, stars] { chooseStars(stars); });
    listenTo(kType::kEvent::kUpdateLanguage, [this] { updateLanguage(); });
}

void EvaluateDialog::showStartAni() {
    addVeil();
    // Not quite nothing, or the veil, which is scaled with the dialog, would not show during the wait.
    setScale(1e-4f);
    // The pop starts after 2 seconds and takes 0.4, so showOver() runs at about 2.4 seconds. The
    // easing carries the scale slightly past 1 before it settles.
    runAction(act::sequence(act::delay(kWaitSeconds), act::ease(Ease::kBackOut, act::scaleTo(kPopSeconds, 1)),
                            act::call([this] { showOver(); })));
}

// The demonstration changes only the tip and leaves _starCount alone, so it never counts as a
// choice. An event with another name gets the text for some stars. The callback is set before
// play() so that early events reach it.
void EvaluateDialog::showOver() {
    csb().timeline().setFrameEventCallFunc([this](const std::string& event) {
        showTip(event == "actover" ? 0 : event == "atar5" ? kAllStars : 1);
    });
    csb().timeline().play("act");
}

// Runs on building and after a language change; using _starCount keeps the tip in step with the
// stars already chosen.
void EvaluateDialog::updateLanguage() {
    showTip(_starCount);
    showTaggedText(*csb().Text_1);
}

// No stars give text 39, one to four give 40 and five give 41.
void EvaluateDialog::showTip(int stars) {
    const int id = stars == 0 ? kNoStarTextId : stars == kAllStars ? kAllStarsTextId : kSomeStarsTextId;
    csb()._textTip->setString(TableLanguage::getLanForId(id));
}

// Lights the chosen star and those before it. Three stars light 1 to 3 and load the face picture
// ending in 3. A later choice simply replaces the earlier one.
void EvaluateDialog::chooseStars(int stars) {
    _starCount = stars;
    csb().find("demo")->setVisible(false);
    for (int i = 1; i <= kAllStars; ++i) csb().starPic(i)->find("star")->setVisible(i <= stars);
    csb()._Expression->loadTexture("EvaluateDialogViewRes1/dialog_score_face_" + std::to_string(stars) + ".png");
    showTip(stars);
    csb()._EvaluateBtn->setEnabled(true);
}

void EvaluateDialog::submit() {
    // The rating is recorded on Android only; the store or the mail composer is opened on every
    // platform.
    if (isAndroidMobilePlatform()) SaveManager::getInstance().setIsEvaluate(1);
    if (_starCount == kAllStars) {
        host().openStore();
    } else {
        host().openEmail();
    }
}

}  // namespace qm
