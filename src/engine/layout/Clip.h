#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "engine/scene/SceneNode.h"

namespace qm {

class Properties;

/// The keys of one property of one node.
struct Track {
    enum class Kind { kMove, kScale, kRotation, kOpacity, kTint, kVisible, kFrame };

    /// Of its values, the one that the track's kind needs is set; a single number is `pair.x`.
    struct Key {
        float frame = 0;
        Vec2 pair;
        Color color;
        std::string frameName;
        /// Of the way into this key; none for a jump.
        std::optional<Ease> ease;
    };

    Weak<SceneNode> node;
    Kind kind = Kind::kMove;
    /// Where the node lies below the layout's root.
    std::string path;
    /// Never empty; in rising order, with the laid-out position, scale or rotation already counted in.
    std::vector<Key> keys;

    void show(double frame) const;
};

struct FrameEvent {
    float frame = 0;
    std::string text;
};

/// One animation of a layout, bound to that layout's nodes.
struct Clip {
    float length = 0;
    std::vector<Track> tracks;
    /// In rising order.
    std::vector<FrameEvent> events;

    void show(double frame) const;
};

/// The frame that lies `seconds` after another.
double advanceFrame(double frame, double seconds);

/// Reads a clip for the laid-out nodes below `root`. Mistakes are noted in `properties`.
Clip readClip(Properties& properties, const SceneNode& root);

}  // namespace qm
