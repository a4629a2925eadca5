/*
 * Plays named clips on a rig loaded from a layout file, one at a time, with others waiting in a
 * queue. setAnimation and addAnimation look a clip up, and start puts the rig back in its rest
 * pose before showing the first frame. From then on tick moves the playhead through playUntil,
 * which pauses at events to call the listener. A listener may start another animation or remove
 * the figure, so playUntil reports that and tick then leaves the new state alone.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/Clip.h"
#include "engine/layout/LayoutNode.h"

namespace qm {
namespace {

Rect unite(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

// Joins the boxes of the sprites in a branch, carried into the figure's space; a hidden node hides
// its whole branch. The bounds begin as none, since an empty rectangle would pull the origin in.
void includeParts(const SceneNode& node, const Affine& toFigure, std::optional<Rect>& bounds) {
    if (!node.isVisible()) return;
    const Affine transform = toFigure * node.getNodeToParentTransform();
    if (dynamic_cast<const Sprite*>(&node)) {
        const Rect part = transform.apply(node.getContentRect());
        bounds = bounds ? unite(*bounds, part) : part;
    }
    for (const SceneNode* child : node.getChildren()) includeParts(*child, transform, bounds);
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(const std::string& name)
    : _strTexturePath(FileUtils::getInstance().fullPathFor(name + ".png")) {
    // The slots keep their parts, so figures whose parts share names can be on show together.
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile(name + ".atlas");
    _pRig = addChild(loadLayout(name + ".json"), -1);
    frames.removeSpriteFramesFromFile(name + ".atlas");

    rememberRestPose(*_pRig);
    setTicking(true);
}

void SkeletonAnimation::onExit() { TextureCache::getInstance().removeTextureForKey(_strTexturePath); }

// Leaves out the rig itself. The pointers are plain, so the nodes below the rig must live for as
// long as showRestPose may run.
void SkeletonAnimation::rememberRestPose(const SceneNode& parent) {
    for (SceneNode* node : parent.getChildren()) {
        const Vec2 scale{node->getScaleX(), node->getScaleY()};
        const Color color = node->getColor().withAlpha(node->getOpacity());
        _tRestPose.push_back({node, node->getPosition(), scale, node->getRotation(), color, node->isVisible()});
        rememberRestPose(*node);
    }
}

void SkeletonAnimation::showRestPose() {
    for (const Rest& rest : _tRestPose) {
        rest.node->setPosition(rest.position);
        rest.node->setScale(rest.scale.x, rest.scale.y);
        rest.node->setRotation(rest.rotation);
        rest.node->setColor(rest.color);
        rest.node->setOpacity(rest.color.a);
        rest.node->setVisible(rest.visible);
    }
}

const Clip* SkeletonAnimation::findAnimation(const std::string& name) const {
    const Clip* clip = _pRig->getTimeline().findClip(name);
    if (!clip) reportFault("skeleton \"{}\" has no animation \"{}\"", _pRig->getName(), name);
    return clip;
}

void SkeletonAnimation::setAnimation(const std::string& name, bool loop) {
    const Clip* clip = findAnimation(name);
    if (!clip) return;
    _tQueue.clear();
    start({name, clip, loop});
}

void SkeletonAnimation::addAnimation(const std::string& name, bool loop) {
    if (!_bPlaying) return setAnimation(name, loop);
    if (const Clip* clip = findAnimation(name)) _tQueue.push_back({name, clip, loop});
}

// Takes the entry by value, since tick passes _tCurrent itself, or the front of the queue, which
// it pops afterwards.
void SkeletonAnimation::start(Entry entry) {
    _tCurrent = std::move(entry);
    _fFrame = 0;
    _nNextEvent = 0;
    _bPlaying = true;
    ++_nStarts;
    showRestPose();
    _tCurrent.clip->show(0);
}

// Time left over from one animation carries into the next.
void SkeletonAnimation::tick(float dt) {
    double goal = advanceFrame(_fFrame, dt);
    while (_bPlaying) {
        const double length = _tCurrent.clip->length;
        if (!playUntil(std::min(goal, length)) || goal < length) return;
        // With a length of 30 and a goal of 34, this clip plays to 30 and the next one, if long
        // enough, to 4.
        goal -= length;
        if (!_tQueue.empty()) {
            start(_tQueue.front());
            _tQueue.pop_front();
        } else if (_tCurrent.loop && length > 0) {
            start(_tCurrent);
        } else {
            // A looping clip of length 0 ends here too, as it would otherwise restart forever.
            _bPlaying = false;
        }
    }
}

bool SkeletonAnimation::playUntil(double frame) {
    const Clip& clip = *_tCurrent.clip;
    // A count also notices a listener that restarts the same clip, which comparing clips would
    // miss.
    const int starts = _nStarts;
    while (_nNextEvent < clip.events.size() && clip.events[_nNextEvent].frame <= frame) {
        const FrameEvent& event = clip.events[_nNextEvent++];
        // The pose is brought to the event's own frame first, so that the listener finds the
        // figure as it stands at that moment.
        clip.show(_fFrame = event.frame);
        if (const auto listener = _funcEvent) listener(event.text);
        if (!isAlive() || _nStarts != starts) return false;
    }
    clip.show(_fFrame = frame);
    return true;
}

Rect SkeletonAnimation::getBounds() const {
    std::optional<Rect> bounds;
    includeParts(*_pRig, {}, bounds);
    return bounds.value_or(Rect{});
}

}  // namespace qm
