#pragma once

#include <memory>
#include <string>

#include "engine/layout/LayoutNode.h"
#include "engine/layout/Properties.h"

namespace qm {

/// Turns the description of a layout into nodes. Both calls report a mistake as a fault and answer null.
class LayoutBuilder {
public:
    static std::unique_ptr<LayoutNode> buildFile(std::string_view file, std::string_view onlyClip);
    /// One node of `layout` over again, sized and placed as if it were a child of `parent`.
    static std::unique_ptr<SceneNode> buildCopy(LayoutNode& layout, const Value& description, const SceneNode* parent);

private:
    /// A node that has its own properties but no children yet.
    struct Draft {
        std::unique_ptr<SceneNode> node;
        Properties properties;
    };

    Draft draft(const Value& description, const Properties& outer, const SceneNode* parent, LayoutNode& layout);
    Value withNestedFile(const Value& description, const Properties& outer);
    void complete(SceneNode& node, Properties& properties, LayoutNode& layout, int depth);
    void translate(SceneNode& node, Properties& properties, LayoutNode& layout);
    void readTimeline(LayoutNode& layout, Properties& properties, int depth);
    bool succeeded() const;

    std::string _strError;
    std::string_view _strOnlyClip;
};

}  // namespace qm
