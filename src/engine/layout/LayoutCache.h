#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "base/Value.h"
#include "engine/scene/Geometry.h"

namespace qm {

struct Clip;
class SceneNode;

/// Keeps the layout files that have been read, and the way from a "lang" key to its text.
class LayoutCache : public Service<LayoutCache> {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    /// The file's description; nil, with the reason in `error`, when it is missing or no JSON object.
    Value read(std::string_view file, std::string& error);
    bool hasRead(std::string_view file) const { return _tFiles.contains(file); }

    /// The clip kept under `key`, bound to the nodes below `root`; null when there is none, or when those nodes are
    /// missing or laid out otherwise than the ones it was read for, whose places its keys include.
    std::shared_ptr<const Clip> findClip(std::string_view key, const SceneNode& root) const;
    /// Keeps a clip that was read without a mistake, so that the next copy of its layout need not read it again.
    void keepClip(std::string key, const Clip& clip);

    void setTranslator(Translator translator) { _funcTranslator = std::move(translator); }
    /// The key itself while there is no translator.
    std::string translate(const std::string& key) const { return _funcTranslator ? _funcTranslator(key) : key; }

private:
    /// The laid-out place of a node, which a clip's keys include.
    struct Basis {
        Vec2 position;
        Vec2 scale;
        float rotation = 0;

        bool operator==(const Basis&) const = default;
    };
    struct KeptClip {
        std::shared_ptr<const Clip> clip;
        /// One a track.
        std::vector<Basis> bases;
    };

    static Basis basisOf(const SceneNode& node);

    std::map<std::string, Value, std::less<>> _tFiles;
    std::map<std::string, KeptClip, std::less<>> _tClips;
    Translator _funcTranslator;
};

}  // namespace qm
