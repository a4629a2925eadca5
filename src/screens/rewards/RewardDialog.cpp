/*
 * Gives reward dialogs their sounds and carries the common course of a video offer. A tap on the
 * video button reaches onButtonVedioClicked(), where the shown dialogs start _tVideo, and update()
 * then turns its outcome into onVideoWatched() or onVideoGivenUp().
 */
#include "screens/rewards/RewardDialog.h"

#include "data/Sounds.h"
#include "host/VisibleRect.h"
#include "ui/ArgValues.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr float kHoldBackSeconds = 2;

}  // namespace

void RewardDialog::appear() {
    Dialog::appear();
    playSound(strSoundOpenWindow);
}

void RewardDialog::closeView() {
    if (isClosing()) return;
    closeSelf();
    playSound(strSoundCloseWindows);
}

void VideoOfferDialog::initCsbInterface(const Args&) {
    _tVideo.setFace(csb()._pSpinner, {csb()._pLabel});
    _tVideo.enableWhenReady(csb()._pButtonVideo);
    csb()._pButtonVideo->onClick([this] {
        if (!isClosing()) onButtonVedioClicked();
    });
}

void VideoOfferDialog::update(float dt) {
    Dialog::update(dt);
    // The outcome is polled here, so an override of update() that skips this one would leave a
    // watched video unrewarded.
    const VideoWait::Outcome outcome = _tVideo.update(dt);
    if (outcome == VideoWait::kRewarded) onVideoWatched();
    if (outcome == VideoWait::kGaveUp) onVideoGivenUp();
}

void VideoOfferDialog::holdBack(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        SceneNode* widget = csb().find(name);
        widget->setVisible(false);
        // The dialog's own actions end when it closes, so nothing turns up during the pop-out.
        performWithDelay(
            *this, [widget] { widget->setVisible(true); }, kHoldBackSeconds);
    }
}

Vec2 VideoOfferDialog::belowCenter() { return cst::VisibleRect::center() - Vec2{0, 150}; }

Vec2 VideoOfferDialog::flightTargetOf(const Args& args) {
    return asPoint(args["beginPos"], cst::VisibleRect::top() + Vec2{0, 200});
}

}  // namespace qm
