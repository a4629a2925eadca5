/*
 * Copies nodes out of a built layout, loads layouts and renews their translated texts. A clone is
 * built anew from the kept description, not from the live node, so later changes to that node are
 * not copied. Neither clone nor loadLayout answers null: after a failure they give an empty node.
 */
#include "engine/layout/LayoutNode.h"

#include "base/Log.h"
#include "engine/gfx/Label.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutCache.h"

namespace qm {
namespace {

/// In the order of SceneNode::findDescendant; nil when there is none.
Value findDescription(const Value& description, const Value& name) {
    const std::vector<Value> children = description["children"].asTable().items();
    for (const Value& child : children) {
        if (child["name"] == name) return child;
    }
    // Goes deeper only when no child on this level has the name, so a nearer node wins over one
    // inside an earlier sibling.
    for (const Value& child : children) {
        if (Value found = findDescription(child, name); !found.isNil()) return found;
    }
    return {};
}

}  // namespace

std::unique_ptr<SceneNode> LayoutNode::clone(std::string_view name) {
    std::unique_ptr<SceneNode> copy;
    if (const Value description = findDescription(_tDescription, name); description.isNil()) {
        reportFault("layout \"{}\" has no node \"{}\" to clone", getName(), name);
    } else {
        const SceneNode* model = findDescendant(name);
        // If the live node is gone, the copy is placed as a child of the layout itself.
        copy = LayoutBuilder::buildCopy(*this, description, model ? model->getParent() : this);
    }
    if (!copy) return std::make_unique<SceneNode>();
    // Shown even if its description hides it, as a model kept only for cloning may be.
    copy->setVisible(true);
    return copy;
}

std::unique_ptr<LayoutNode> loadLayout(std::string_view file, std::string_view onlyClip) {
    std::unique_ptr<LayoutNode> layout = LayoutBuilder::buildFile(file, onlyClip);
    return layout ? std::move(layout) : std::make_unique<LayoutNode>();
}

void retranslate(SceneNode& root) {
    if (auto* layout = dynamic_cast<LayoutNode*>(&root)) {
        for (auto& [label, key, shown] : layout->_tTranslations) {
            // A label that is gone, or whose text was changed since it was translated, is left
            // alone.
            if (!label || label->getString() != shown) continue;
            shown = LayoutCache::getInstance().translate(key);
            label->setString(shown);
        }
    }
    for (SceneNode* child : root.getChildren()) retranslate(*child);
}

}  // namespace qm
