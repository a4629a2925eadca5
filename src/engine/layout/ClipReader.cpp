/*
 * Reads a clip's description into tracks and events bound to the nodes below a layout's root.
 * readClip finds each node by its path, readTracks goes through the properties that can be
 * animated, and readTrack turns one list of entries into keys. The nodes must already be laid out,
 * because readValue counts their position, scale and rotation into the keys.
 */
#include <algorithm>

#include "engine/gfx/Sprite.h"
#include "engine/layout/Clip.h"
#include "engine/layout/Properties.h"
#include "engine/widgets/ImageView.h"

namespace qm {
namespace {

using Kind = Track::Kind;

constexpr std::pair<const char*, Kind> kTrackNames[] = {
    {"move", Kind::kMove}, {"scale", Kind::kScale},     {"rotation", Kind::kRotation}, {"opacity", Kind::kOpacity},
    {"tint", Kind::kTint}, {"visible", Kind::kVisible}, {"frame", Kind::kFrame}};

/// Answers whether the value suits the kind of track.
bool readValue(Track::Key& key, Kind kind, const Value& value, const SceneNode& node) {
    switch (kind) {
        case Kind::kMove:
            // A move is an offset from the laid-out place: on a node at 100, a move of 5 becomes a
            // key at 105. A fallback written for an unsuitable value does no harm, as readTrack
            // drops the whole track on false.
            key.pair = node.getPosition() + toPair(value).value_or(Vec2{});
            return toPair(value).has_value();
        case Kind::kScale: {
            const std::optional<Vec2> scale = toScale(value);
            if (scale) key.pair = {scale->x * node.getScaleX(), scale->y * node.getScaleY()};
            return scale.has_value();
        }
        case Kind::kRotation: key.pair.x = node.getRotation() + value.asFloat(); return value.isNumber();
        case Kind::kOpacity: key.pair.x = value.asFloat(); return value.isNumber();
        case Kind::kTint: key.color = toColor(value).value_or(kWhite); return toColor(value).has_value();
        case Kind::kVisible: key.pair.x = value.asBool(); return value.isBool();
        case Kind::kFrame:
            key.frameName = value.asText();
            return value.isText() && (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const ImageView*>(&node));
    }
    return false;
}

std::optional<Track> readTrack(SceneNode& node, Kind kind, const std::string& path, const std::vector<Value>& keys) {
    Track track{&node, kind, path};
    for (const Value& entry : keys) {
        const std::string ease = entry[3].asText("linear");
        // A missing frame becomes -1, which lies before the earliest one allowed and so is refused
        // below.
        Track::Key key{.frame = entry[1].asFloat(-1), .ease = easeNamed(ease)};
        const float earliest = track.keys.empty() ? 0 : track.keys.back().frame;
        // Equal frames are allowed: with keys at 0, 10 and 10 the node approaches the second key
        // and at frame 10 jumps to the third. "hold" is the one ease name that may stand for no
        // ease.
        if (key.frame < earliest || (!key.ease && ease != "hold") || !readValue(key, kind, entry[2], node)) return {};
        track.keys.push_back(std::move(key));
    }
    // Track::show reads a key without checking that there is one, so an empty track must not get
    // through.
    if (track.keys.empty()) return {};
    return track;
}

void readTracks(Clip& clip, SceneNode& node, const std::string& path, Properties tracks) {
    for (const auto& [name, kind] : kTrackNames) {
        if (!tracks.has(name)) continue;
        std::optional<Track> track = readTrack(node, kind, path, tracks.list(name));
        // The first bad track ends the reading of this node's tracks.
        if (!track) return tracks.reject(name);
        clip.length = std::max(clip.length, track->keys.back().frame);
        clip.tracks.push_back(std::move(*track));
    }
    tracks.rejectUnread();
}

}  // namespace

Clip readClip(Properties& properties, const SceneNode& root) {
    Clip clip;
    for (const auto& [path, tracks] : properties.object("tracks")) {
        if (SceneNode* node = root.findDescendant(path.text())) {
            readTracks(clip, *node, path.text(), properties.nested(tracks, path.text()));
        } else {
            properties.fail("there is no node \"" + path.text() + "\" to animate");
        }
    }
    for (const Value& entry : properties.list("events")) {
        const FrameEvent event{entry[1].asFloat(-1), entry[2].asText()};
        const float earliest = clip.events.empty() ? 0 : clip.events.back().frame;
        if (event.frame < earliest || !entry[2].isText()) properties.reject("events");
        clip.length = std::max(clip.length, event.frame);
        clip.events.push_back(event);
    }
    // Without a "length" the clip ends at its last key or event, whichever is later.
    clip.length = properties.number("length", clip.length);
    // A given length may cut tracks short, but not events: with keys up to 60 and an event at 40,
    // a length of 40 passes and 39 is rejected.
    if (clip.length < (clip.events.empty() ? 0 : clip.events.back().frame)) properties.reject("length");
    properties.rejectUnread();
    return clip;
}

}  // namespace qm
