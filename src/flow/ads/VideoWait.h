#pragma once

#include <vector>

#include "base/Owner.h"

namespace qm {

class SceneNode;
class Widget;

/// A screen's wait for a rewarded video. The screen keeps one as a member, starts it on a tap and polls it each frame:
///
///     if (!_tVideo.isWaiting()) _tVideo.start(); else _tVideo.showSpinner();
///     ...
///     if (_tVideo.update(dt) == VideoWait::kRewarded) grant();
///
/// Each outcome is reported once, after the wait has ended, so the screen may remove itself in response. What is
/// granted, on which outcome and with which analytics, is the screen's own affair.
class VideoWait {
public:
    static constexpr double kGiveUpSeconds = 32;
    static constexpr double kSpinnerSeconds = 10;

    enum Outcome { kNothingYet, kRewarded, kGaveUp, kClosed };

    enum class GiveUp {
        kWhenNoVideoIsReady,  ///< In the first frame above 32 s in which none is.
        kOnTime,              ///< At 32 s, come what may.
        kNever,
    };

    struct Options {
        GiveUp giveUp = GiveUp::kWhenNoVideoIsReady;
        /// The label comes back after 10 s while the wait goes on.
        bool limitsSpinner = false;
        /// A video closed early ends the wait with kClosed; otherwise it ends nothing.
        bool endsWhenClosed = false;
        /// A reward that arrives after the give-up is still reported, once.
        bool paysLate = false;
    };

    VideoWait() = default;
    explicit VideoWait(Options options) : _tOptions(options) {}

    /// The spinner shows in place of the labels while the wait runs, and the labels come back on a give-up or
    /// kClosed. After kRewarded the face stays, since most screens go away then: showLabels() if this one does not.
    void setFace(SceneNode* spinner, std::vector<SceneNode*> labels = {});
    /// A button that update() enables, if it is visible, once a video is ready. It is never disabled again.
    void enableWhenReady(Widget* button);

    /// Asks for a video, ready or not, and shows the spinner. During a wait it asks again and the time runs on.
    void start(int channel = 0);
    bool isWaiting() const { return _bWaiting; }
    Outcome update(float dt);

    /// Also restarts the spinner's 10 s.
    void showSpinner();
    void showLabels();

private:
    bool isVideoMine() const;
    bool isTimeToGiveUp() const;
    Outcome end(Outcome outcome);
    void setSpinning(bool spinning);

    Options _tOptions;
    Weak<SceneNode> _pSpinner;
    std::vector<Weak<SceneNode>> _tLabels;
    Weak<Widget> _pButton;

    bool _bWaiting = false;
    /// A reward is still owed if the video is watched. Outlasts the wait under Options::paysLate.
    bool _bClaimed = false;
    int _nSerial = 0;
    double _fWaitTime = 0;
    double _fSpinnerTime = 0;
};

/// Starts loading a video unless that channel has one. For a screen that is about to offer one.
void preloadRewardVideo(int channel = 1);
/// The event "ad_rv_show"; `kind` is a member of krvType.
void trackVideoWatched(const char* kind);

}  // namespace qm
