#pragma once

#include <memory>
#include <string_view>

namespace qm {

class Label;
class Properties;
class SceneNode;

/// A node of that type with the properties that are the type's own; null for an unknown type.
std::unique_ptr<SceneNode> makeNodeOfType(std::string_view type, Properties& properties);

/// The label that a node's "lang" is for: a text itself, a button's title or a field's placeholder. Null for others.
Label* translatedLabelOf(SceneNode& node);

}  // namespace qm
