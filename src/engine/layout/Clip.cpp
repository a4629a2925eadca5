/*
 * Shows one moment of an animation: for a given frame each track finds the keys around it, blends
 * them and sets one property of its node. Showing keeps no state between calls, so frames may come
 * in any order. Elapsed seconds are turned into such a frame by advanceFrame.
 */
#include "engine/layout/Clip.h"

#include <algorithm>

#include "engine/gfx/Sprite.h"
#include "engine/widgets/ImageView.h"

namespace qm {
namespace {

constexpr double kFramesPerSecond = 60;
/// Sixtieths of a second do not add up exactly; a time this close to a whole frame is that frame.
constexpr double kFrameTolerance = 1e-3;

void showFrame(SceneNode& node, const std::string& name) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->getFrameName() != name) {
        sprite->setSpriteFrame(name);
    }
    if (auto* image = dynamic_cast<ImageView*>(&node); image && image->getFrameName() != name) image->loadTexture(name);
}

}  // namespace

double advanceFrame(double frame, double seconds) {
    const double goal = frame + seconds * kFramesPerSecond;
    return std::abs(goal - std::round(goal)) < kFrameTolerance ? std::round(goal) : goal;
}

void Track::show(double frame) const {
    if (!node) return;
    // The first key after the frame, so a key exactly at the frame counts as reached. Before the
    // first key that key is shown, and after the last one the last holds.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), frame, [](double at, const Key& key) { return at < key.frame; });
    const Key& from = next == keys.begin() ? *next : *(next - 1);
    const Key& to = next == keys.end() ? from : *next;
    // Two different keys here have from.frame <= frame < to.frame, so the division is never by
    // zero. Without an ease the progress stays 0 and the old value holds until the next key is
    // reached.
    const float progress =
        &from != &to && to.ease ? applyEase(*to.ease, (frame - from.frame) / (to.frame - from.frame)) : 0;
    const Vec2 pair = lerp(from.pair, to.pair, progress);

    switch (kind) {
        case Kind::kMove: return node->setPosition(pair);
        case Kind::kScale: return node->setScale(pair.x, pair.y);
        case Kind::kRotation: return node->setRotation(pair.x);
        case Kind::kOpacity: return node->setOpacity(static_cast<int>(std::lround(pair.x)));
        case Kind::kTint: return node->setColor(lerp(from.color, to.color, std::clamp(progress, 0.f, 1.f)));
        case Kind::kVisible: return node->setVisible(from.pair.x != 0);
        case Kind::kFrame: return showFrame(*node, from.frameName);
    }
}

void Clip::show(double frame) const {
    for (const Track& track : tracks) track.show(frame);
}

}  // namespace qm
