#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/layout/LayoutNode.h"
#include "engine/layout/Properties.h"

namespace qm {

/// Turns the description of a layout into nodes, all at once or a few at a time. Every call reports a mistake as a
/// fault and answers null.
class LayoutBuilder {
public:
    static std::unique_ptr<LayoutNode> buildFile(std::string_view file, std::string_view onlyClip);
    /// One node of `layout` over again, sized and placed as if it were a child of `parent`.
    static std::unique_ptr<SceneNode> buildCopy(LayoutNode& layout, const Value& description, const SceneNode* parent);

    /// Begins a file's layout, which `buildMore` then builds in slices, so that no one frame builds much of a large
    /// one.
    explicit LayoutBuilder(std::string_view file);
    /// Its properties name the builder's error, so it stays where it was made.
    LayoutBuilder(const LayoutBuilder&) = delete;
    LayoutBuilder& operator=(const LayoutBuilder&) = delete;

    /// Makes about `nodes` nodes more, with what else belongs to them, as their clips; never fewer than the children
    /// of one node, and never none while some are left. True once the layout is whole, or has failed.
    bool buildMore(int nodes);
    /// Builds what is left, and answers the layout.
    std::unique_ptr<LayoutNode> finish();

private:
    /// A node that has its own properties but no children yet.
    struct Draft {
        std::unique_ptr<SceneNode> node;
        Properties properties;
    };
    /// A node that is getting its children: first they are all drafted, then each is completed in turn, and last the
    /// node reads what comes after them, as a layout's clips.
    struct Completion {
        SceneNode* node;
        Properties properties;
        /// The layout that its children belong to: the node itself, if it is one, or else the node's own.
        LayoutNode* owner;
        int depth;
        std::vector<SceneNode*> children;
        std::vector<Properties> childProperties;
        std::size_t completed = 0;
        bool drafted = false;
    };

    LayoutBuilder() = default;
    Draft draft(const Value& description, const Properties& outer, const SceneNode* parent, LayoutNode& layout);
    Value withNestedFile(const Value& description, const Properties& outer);
    /// Makes the node the next to get its children.
    void startCompleting(SceneNode& node, Properties properties, LayoutNode& layout, int depth);
    /// The next stage of the node that is being completed deepest; answers how many nodes it drafted.
    std::size_t completeNext();
    void translate(SceneNode& node, Properties& properties, LayoutNode& layout);
    void readTimeline(LayoutNode& layout, Properties& properties, int depth);
    bool succeeded() const;

    std::string _strError;
    std::string _strOnlyClip;
    std::unique_ptr<LayoutNode> _pLayout;
    /// From the root to the node being completed.
    std::vector<Completion> _tCompleting;
};

}  // namespace qm
