/*
 * Spares a repeated layout the parsing of its file and the reading of its clips. A clip is stored
 * with the basis of each track's node, and is later handed out bound to the nodes of another copy
 * of the layout if their bases are the same.
 */
#include "engine/layout/LayoutCache.h"

#include "base/Json.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/Clip.h"

namespace qm {

Value LayoutCache::read(std::string_view file, std::string& error) {
    if (const auto known = _tFiles.find(file); known != _tFiles.end()) return known->second;

    std::string reason = "the file is missing";
    const std::optional<std::string> text = FileUtils::getInstance().read(file);
    const std::optional<Value> description = text ? parseJson(*text, &reason) : std::nullopt;
    // Only a success is kept, so a file that failed is tried again the next time.
    if (description && description->isTable()) return _tFiles.emplace(file, *description).first->second;
    error = std::string(file) + ": " + (description ? "an object is expected" : reason);
    return {};
}

std::shared_ptr<const Clip> LayoutCache::findClip(std::string_view key, const SceneNode& root) const {
    const auto kept = _tClips.find(key);
    if (kept == _tClips.end()) return nullptr;
    // A copy, because its tracks are bound to other nodes below while the kept clip must stay
    // unchanged.
    auto clip = std::make_shared<Clip>(*kept->second.clip);
    for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
        SceneNode* node = root.findDescendant(clip->tracks[i].path);
        // The bases are in the order of the tracks, as keepClip stored them.
        if (!node || basisOf(*node) != kept->second.bases[i]) return nullptr;
        clip->tracks[i].node = node;
    }
    return clip;
}

void LayoutCache::keepClip(std::string key, const Clip& clip) {
    KeptClip kept{std::make_shared<const Clip>(clip), {}};
    for (const Track& track : clip.tracks) kept.bases.push_back(basisOf(*track.node));
    _tClips.insert_or_assign(std::move(key), std::move(kept));
}

LayoutCache::Basis LayoutCache::basisOf(const SceneNode& node) {
    return {node.getPosition(), {node.getScaleX(), node.getScaleY()}, node.getRotation()};
}

}  // namespace qm
