#pragma once

#include <string>

namespace qm {

class SceneNode;

/// What a node of any kind shows, for tools and tests.
struct NodeInfo {
    /// Of a text, a label, a text field or a button's title.
    std::string text;
    /// Of a sprite, an image, a button, a check box or a bar.
    std::string frame;
    /// False for a widget that is disabled, and for a control whose touches are switched off.
    bool enabled = true;
};

NodeInfo describeNode(const SceneNode& node);

}  // namespace qm
