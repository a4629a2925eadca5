#pragma once

#include <vector>

namespace qm {

class Properties;
class SceneNode;

/// Applies the properties that every node has. `parent` is null for a root; the tree's root is taken to stand at the
/// world's origin, and that to be the middle of the window.
void placeNode(SceneNode& node, const SceneNode* parent, Properties& properties);

/// Applies a node's "row", "column" or "grid" to its children, or what its type asks for instead.
void arrangeChildren(SceneNode& node, const std::vector<SceneNode*>& children, Properties& properties);

/// Where a node's children go: itself, or a scroll view's content.
SceneNode& containerOf(SceneNode& node);

}  // namespace qm
