/*
 * Follows one rewarded video from the tap to its outcome by polling the host each frame. start()
 * notes the serial of the host's video, and update() accepts a result only while that serial still
 * stands. Waiting and being owed a reward are tracked apart, so that a reward can outlast the
 * wait.
 */
#include "flow/ads/VideoWait.h"

#include "engine/widgets/Widget.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/finance/AnalyticsValues.h"

namespace qm {

void VideoWait::setFace(SceneNode* spinner, std::vector<SceneNode*> labels) {
    _pSpinner = spinner;
    _tLabels.assign(labels.begin(), labels.end());
}

void VideoWait::enableWhenReady(Widget* button) { _pButton = button; }

void VideoWait::start(int channel) {
    showSpinner();
    host().showRewardVideo(channel);
    // Read after the request, so that it belongs to the video just asked for.
    _nSerial = host().getRewardVideoSerial();
    _bWaiting = _bClaimed = true;
}

VideoWait::Outcome VideoWait::update(float dt) {
    if (_pButton && _pButton->isVisible() && !_pButton->isEnabled() && host().rewardVideoDidLoad()) {
        _pButton->setEnabled(true);
    }
    if (!_bClaimed) return kNothingYet;

    const VideoResult result = isVideoMine() ? host().getRewardVideoResult() : VideoResult::kUndecided;
    // Tested before _bWaiting, so that a late reward still gets through after a give-up.
    if (result == VideoResult::kRewarded) return end(kRewarded);
    if (!_bWaiting) return kNothingYet;
    if (result == VideoResult::kClosed && _tOptions.endsWhenClosed) return end(kClosed);

    _fWaitTime += dt;
    _fSpinnerTime += dt;
    if (_tOptions.limitsSpinner && _fSpinnerTime >= kSpinnerSeconds) showLabels();
    return isTimeToGiveUp() ? end(kGaveUp) : kNothingYet;
}

// The host has one result for the whole game. Once another screen has started a video it is that screen's, or one
// video would pay both.
bool VideoWait::isVideoMine() const { return host().getRewardVideoSerial() == _nSerial; }

bool VideoWait::isTimeToGiveUp() const {
    switch (_tOptions.giveUp) {
        case GiveUp::kWhenNoVideoIsReady:
            // Once another screen has started a video, a loaded one no longer prolongs this wait.
            return _fWaitTime > kGiveUpSeconds && (!isVideoMine() || !host().rewardVideoDidLoad());
        case GiveUp::kOnTime: return _fWaitTime >= kGiveUpSeconds;
        case GiveUp::kNever: break;
    }
    return false;
}

VideoWait::Outcome VideoWait::end(Outcome outcome) {
    _bWaiting = false;
    // Only a give-up under paysLate keeps the claim. The later reward comes through here again and
    // clears it, so it is paid once.
    _bClaimed = outcome == kGaveUp && _tOptions.paysLate;
    _fWaitTime = 0;
    if (outcome != kRewarded) showLabels();
    return outcome;
}

void VideoWait::showSpinner() { setSpinning(true); }

void VideoWait::showLabels() { setSpinning(false); }

void VideoWait::setSpinning(bool spinning) {
    // Leaves _fWaitTime alone: a second tap at 8 s brings the labels back at 18 s, yet the give-up
    // stays at 32 s.
    _fSpinnerTime = 0;
    if (_pSpinner) _pSpinner->setVisible(spinning);
    for (const auto& label : _tLabels) {
        // The references are weak, so a label that has gone is skipped.
        if (label) label->setVisible(!spinning);
    }
}

void preloadRewardVideo(int channel) {
    if (host().getRewardVideoLoadOK(channel) == 0) host().LoadRewardVideo();
}

void trackVideoWatched(const char* kind) { trackTGA("ad_rv_show", getRvConfig(kind)); }

}  // namespace qm
