/*
 * Plays a layout's clips by running an endless action on the root node. Step turns the action's
 * total time into time passed and hands it to advance(), which moves the frame, shows the clip and
 * calls the listeners. Starting a clip stops the running action, seeks and then runs a new one, so
 * a callback can switch clips in the middle of an advance. The old advance sees this through
 * `stopped` and returns without touching the timeline again.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "engine/layout/Clip.h"

namespace qm {

class Timeline::Step : public ActionStep {
public:
    explicit Step(Timeline& timeline) : _tTimeline(timeline) {}

    // The action never ends by itself; the timeline stops it by its tag.
    double duration() const override { return std::numeric_limits<double>::infinity(); }
    void apply(ActionRun& run, double elapsed, bool) override {
        // `elapsed` counts from the start of the action, so the last value is subtracted: 0.50
        // after 0.48 advances by 0.02 seconds.
        _tTimeline.advance(elapsed - std::exchange(_fElapsed, elapsed), run.stopped);
    }

private:
    Timeline& _tTimeline;
    double _fElapsed = 0;
};

// The current name is still empty here, so adding the empty clip also makes it current. _pClip is
// therefore never null afterwards.
Timeline::Timeline(SceneNode& root) : _tRoot(root) { addClip("", std::make_shared<Clip>()); }

Timeline::~Timeline() = default;

void Timeline::addClip(std::string name, std::shared_ptr<const Clip> clip) {
    // Comes before the moves below, which empty both arguments.
    if (name == _strClip) _pClip = clip;
    _tClips.insert_or_assign(std::move(name), std::move(clip));
}

const Clip* Timeline::findClip(std::string_view clip) const {
    const auto found = _tClips.find(clip);
    return found == _tClips.end() ? nullptr : found->second.get();
}

void Timeline::play(std::string_view clip, bool loop) { start(clip, 0, loop); }

void Timeline::gotoFrameAndPlay(int frame, bool loop) { start("", frame, loop); }

void Timeline::gotoFrameAndPause(int frame) {
    pause();
    seek(frame);
}

// An unknown name leaves the current clip as it was, playing or not.
void Timeline::start(std::string_view clip, int frame, bool loop) {
    const auto found = _tClips.find(clip);
    if (found == _tClips.end()) return reportFault("layout \"{}\" has no clip \"{}\"", _tRoot.getName(), clip);
    _strClip = found->first;
    _pClip = found->second;
    _bLoop = loop;
    gotoFrameAndPause(frame);
    resume();
}

void Timeline::seek(int frame) {
    _fFrame = std::clamp<double>(frame, 0, _pClip->length);
    // Counts the events before the frame, which gives the index of the next one as long as events
    // are sorted by frame. With events at 0, 10 and 30, seeking to 10 gives 1, so the event at 10
    // is still to come when playing goes on.
    _nNextEvent = std::count_if(_pClip->events.begin(), _pClip->events.end(),
                                [this](const FrameEvent& event) { return event.frame < _fFrame; });
    _bFinished = false;
    _pClip->show(_fFrame);
}

void Timeline::pause() { _tRoot.stopActionByTag(nTimeLineActionTag); }

void Timeline::resume() {
    // Looping a clip with no tracks and no events runs no action, so isPlaying() stays false for
    // it.
    const bool idle = _bLoop && _pClip->tracks.empty() && _pClip->events.empty();
    // A finished clip needs a seek before it can go on. A second Step beside a running one would
    // advance the clip twice a frame.
    if (!idle && !_bFinished && !isPlaying()) _tRoot.runAction(std::make_unique<Step>(*this), nTimeLineActionTag);
}

bool Timeline::isPlaying() const { return _tRoot.hasAction(nTimeLineActionTag); }

// Whatever a callback does to the timeline or its node stops the running action, so `stopped` is the one thing to test.
void Timeline::advance(double seconds, const bool& stopped) {
    // A negative speed counts as 0; clips do not run backwards.
    double goal = advanceFrame(_fFrame, seconds * std::max(0.f, _fSpeed));
    // One turn for each end reached. At frame 50 of a looping clip of 60 with a goal of 75, it
    // plays to 60, returns to 0 and goes on to 15.
    while (true) {
        const double length = _pClip->length;
        playUntil(std::min(goal, length), stopped);
        if (stopped || goal < length) return;

        // A clip of length 0 ends even when looped, because the goal would never shrink and the
        // loop would not end.
        _bFinished = !_bLoop || length == 0;
        if (_bFinished) {
            // Done before the listener runs, so that a clip started by the listener is not stopped
            // again.
            pause();
        } else {
            seek(0);
        }
        // Called through a copy, as the listener may replace itself or destroy the timeline.
        if (const auto listener = _funcLastFrame) listener();
        if (stopped) return;
        goal -= length;
    }
}

void Timeline::playUntil(double frame, const bool& stopped) {
    // Holds the clip, and with it the event texts, while a listener switches to another or removes
    // the layout.
    const std::shared_ptr<const Clip> clip = _pClip;
    while (_nNextEvent < clip->events.size() && clip->events[_nNextEvent].frame <= frame) {
        const FrameEvent& event = clip->events[_nNextEvent++];
        // The layout shows the event's own frame when the listener runs, even if this advance goes
        // well past it.
        clip->show(_fFrame = event.frame);
        if (const auto listener = _funcEvent) listener(event.text);
        if (stopped) return;
    }
    clip->show(_fFrame = frame);
}

}  // namespace qm
