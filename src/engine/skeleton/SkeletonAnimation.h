#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneNode.h"

namespace qm {

class LayoutNode;
struct Clip;

/// A jointed figure that plays one animation at a time, with others queued behind it (docs/skeletons.md). It stands
/// around its position, and children added to it are drawn in front of it.
class SkeletonAnimation : public SceneNode {
public:
    /// From `name` + ".json" and ".atlas". A missing or broken file is a fault, and leaves the figure empty.
    explicit SkeletonAnimation(const std::string& name);

    /// Starts at once and drops the queue. One that does not loop holds its last pose. An unknown name is a fault.
    void setAnimation(const std::string& name, bool loop);
    /// Starts when those before it have ended; a loop gives way at the end of its round.
    void addAnimation(const std::string& name, bool loop);
    /// The one playing or held; empty before the first.
    const std::string& getAnimation() const { return _tCurrent.name; }

    /// Hears each event in order, however long a frame takes. It may set an animation or remove the figure.
    void setEventListener(std::function<void(const std::string&)> listener) { _funcEvent = std::move(listener); }

    /// Around the parts on show, in the figure's own space.
    Rect getBounds() const;

protected:
    void tick(float dt) override;
    /// Drops the texture from the cache.
    void onExit() override;

private:
    struct Entry {
        std::string name;
        const Clip* clip = nullptr;
        bool loop = false;
    };

    /// How a bone or a slot is laid out.
    struct Rest {
        SceneNode* node;
        Vec2 position;
        Vec2 scale;
        float rotation;
        Color color;
        bool visible;
    };

    void rememberRestPose(const SceneNode& parent);
    void showRestPose();
    const Clip* findAnimation(const std::string& name) const;
    void start(Entry entry);
    /// Answers false when a listener has taken over.
    bool playUntil(double frame);

    std::string _strTexturePath;
    LayoutNode* _pRig = nullptr;
    std::vector<Rest> _tRestPose;
    Entry _tCurrent;
    std::deque<Entry> _tQueue;
    std::function<void(const std::string&)> _funcEvent;
    double _fFrame = 0;
    std::size_t _nNextEvent = 0;
    int _nStarts = 0;
    bool _bPlaying = false;
};

}  // namespace qm
