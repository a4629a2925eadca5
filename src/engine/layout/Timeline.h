#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

class SceneNode;
struct Clip;

/// The tag of the action that plays a layout's timeline.
inline constexpr int nTimeLineActionTag = 1000;

/// Plays the clips of one layout, one at a time, at 60 frames a second. It runs as an action of the layout's root:
/// stopping the root's actions stops it, and any of the play calls starts it again.
///
/// A callback may remove the layout, pause, or play another clip; the rest of the old clip is then not delivered.
class Timeline {
public:
    explicit Timeline(SceneNode& root);
    ~Timeline();

    /// Shows the clip's first frame at once and plays on from there. An unknown name is a fault.
    void play(std::string_view clip, bool loop = false);
    /// Plays the main clip, which has the empty name; every layout has one, if only an empty one.
    void gotoFrameAndPlay(int frame, bool loop);
    /// Shows a frame of the current clip, without its events.
    void gotoFrameAndPause(int frame);
    void pause();
    void resume();
    bool isPlaying() const;
    void setTimeSpeed(float speed) { _fSpeed = speed; }

    bool hasClip(std::string_view clip) const { return _tClips.contains(clip); }
    /// Null for an unknown one.
    const Clip* findClip(std::string_view clip) const;
    const std::string& getCurrentClip() const { return _strClip; }
    int getCurrentFrame() const { return static_cast<int>(_fFrame); }

    /// Hears the text of each event, in order; a long frame skips none.
    void setFrameEventCallFunc(std::function<void(const std::string&)> listener) { _funcEvent = std::move(listener); }
    /// Runs at the end of a clip, after its events; for a loop, every round.
    void setLastFrameCallFunc(std::function<void()> listener) { _funcLastFrame = std::move(listener); }

    void addClip(std::string name, std::shared_ptr<const Clip> clip);

private:
    class Step;

    void start(std::string_view clip, int frame, bool loop);
    void seek(int frame);
    void advance(double seconds, const bool& stopped);
    void playUntil(double frame, const bool& stopped);

    SceneNode& _tRoot;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> _tClips;
    std::shared_ptr<const Clip> _pClip;
    std::string _strClip;
    std::function<void(const std::string&)> _funcEvent;
    std::function<void()> _funcLastFrame;
    double _fFrame = 0;
    std::size_t _nNextEvent = 0;
    float _fSpeed = 1;
    bool _bLoop = false;
    bool _bFinished = false;
};

}  // namespace qm
