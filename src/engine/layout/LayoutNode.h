#pragma once

#include "base/Value.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/SceneNode.h"

namespace qm {

class Label;

/// The root of a tree built from a layout file (docs/layouts.md).
class LayoutNode : public SceneNode {
public:
    LayoutNode() = default;

    Timeline& getTimeline() { return _tTimeline; }

    /// A new, visible copy of the named node as the file describes it, for a repeated row. Never null.
    std::unique_ptr<SceneNode> clone(std::string_view name);

private:
    friend class LayoutBuilder;
    friend void retranslate(SceneNode& root);

    struct Translation {
        Weak<Label> label;
        std::string key;
        std::string shown;
    };

    Timeline _tTimeline{*this};
    Value _tDescription;
    std::vector<Translation> _tTranslations;
};

/// Builds "X.csb", with its timeline not yet playing. Never null: a missing or broken file is a fault, and gives an
/// empty node. With `onlyClip` its other named clips are not read, which is most of the work for a small effect.
std::unique_ptr<LayoutNode> loadLayout(std::string_view file, std::string_view onlyClip = {});

/// Looks the "lang" texts of every layout at or below `root` up again. A text that code has replaced is left alone.
void retranslate(SceneNode& root);

}  // namespace qm
