/*
 * Builds the nodes of a layout from its description, with a stack of its own in place of
 * recursion, so that the work can stop between slices. The constructor places the root and puts it
 * on the stack; buildMore then runs completeNext until the stack is empty, a mistake is noted or
 * enough nodes are drafted. A draft has its own properties set, while its children wait until it
 * comes up on the stack. Mistakes go to one error string that the Properties share, and finish
 * turns it into a fault and null.
 */
#include "engine/layout/LayoutBuilder.h"

#include <limits>
#include <utility>

#include "base/Log.h"
#include "engine/gfx/Label.h"
#include "engine/layout/Clip.h"
#include "engine/layout/LayoutCache.h"
#include "engine/layout/NodeTypes.h"
#include "engine/layout/Placement.h"

namespace qm {
namespace {

/// Deeper than any real layout; reached by one that contains itself.
constexpr int kMaxDepth = 32;

// Needs the clips that readTimeline adds, so it runs after it. A "play" of false leaves the nested
// layout still.
void startNestedTimeline(Timeline& timeline, Properties& properties) {
    const Value& play = properties.value("play");
    if (play == Value(false)) return;
    if (play.isNumber() || play.isTable() || !timeline.hasClip(play.asText())) return properties.reject("play");
    timeline.play(play.asText(), true);
}

}  // namespace

std::unique_ptr<LayoutNode> LayoutBuilder::buildFile(std::string_view file, std::string_view onlyClip) {
    LayoutBuilder builder(file);
    // Early enough although the constructor has run: clips are read only once the root has all its
    // children, which happens in finish.
    builder._strOnlyClip = onlyClip;
    return builder.finish();
}

LayoutBuilder::LayoutBuilder(std::string_view file) : _pLayout(std::make_unique<LayoutNode>()) {
    _pLayout->setName(std::string(file));
    // A file that cannot be read leaves its reason in the error, so the next buildMore clears the
    // stack at once and finish answers null.
    _pLayout->_tDescription = LayoutCache::getInstance().read(file, _strError);
    Properties properties(_pLayout->_tDescription, std::string(file), _strError);
    placeNode(*_pLayout, nullptr, properties);
    startCompleting(*_pLayout, std::move(properties), *_pLayout, 0);
}

std::unique_ptr<SceneNode> LayoutBuilder::buildCopy(LayoutNode& layout, const Value& description,
                                                    const SceneNode* parent) {
    LayoutBuilder builder;
    // Every copy adds its labels to the layout's list, so those whose labels are gone are dropped
    // first, or the list would grow with each copy.
    std::erase_if(layout._tTranslations, [](const auto& translation) { return !translation.label; });
    const Properties outer(layout._tDescription, layout.getName(), builder._strError);
    Draft copy = builder.draft(description, outer, parent, layout);
    // Depth 1, not 0: a copied layout node then counts as nested, so its clips stay out of the
    // cache and it starts its own timeline.
    builder.startCompleting(*copy.node, std::move(copy.properties), layout, 1);
    builder.buildMore(std::numeric_limits<int>::max());
    return builder.succeeded() ? std::move(copy.node) : nullptr;
}

bool LayoutBuilder::buildMore(int nodes) {
    // Only drafted nodes count against the limit, and the children of one node are drafted
    // together. With a limit of 5 and two nodes of three children each, the count goes from 3 to 6
    // and then stops.
    for (std::size_t made = 0; !_tCompleting.empty() && _strError.empty() && std::cmp_less(made, nodes);) {
        made += completeNext();
    }
    // A failure also ends with an empty stack, so the answer is true and the caller goes on to
    // finish, which reports it.
    if (!_strError.empty()) _tCompleting.clear();
    return _tCompleting.empty();
}

std::unique_ptr<LayoutNode> LayoutBuilder::finish() {
    buildMore(std::numeric_limits<int>::max());
    return succeeded() ? std::move(_pLayout) : nullptr;
}

bool LayoutBuilder::succeeded() const {
    if (!_strError.empty()) reportFault("layout {}", _strError);
    return _strError.empty();
}

LayoutBuilder::Draft LayoutBuilder::draft(const Value& description, const Properties& outer, const SceneNode* parent,
                                          LayoutNode& layout) {
    const std::string type = description["type"].asText("node");
    const Value whole = type == "layout" ? withNestedFile(description, outer) : description;
    Draft draft{nullptr, outer.nested(whole, description["name"].asText(type))};
    Properties& properties = draft.properties;
    // Read only to mark it as used; the type was taken from the bare description above, and
    // rejectUnread would otherwise refuse it.
    properties.text("type");

    if (type == "layout") {
        auto nested = std::make_unique<LayoutNode>();
        nested->setName(properties.text("file"));
        // The merged description is kept, so that clone() on the nested layout also finds the
        // children that the including node added.
        nested->_tDescription = whole;
        draft.node = std::move(nested);
    } else {
        draft.node = makeNodeOfType(type, properties);
    }
    if (!draft.node) {
        properties.fail("unknown type \"" + type + "\"");
        // A plain node stands in, because the steps below need one; the mistake just noted fails
        // the build anyway.
        draft.node = std::make_unique<SceneNode>();
    }
    // Comes before placing, so that the node is placed with its final text.
    translate(*draft.node, properties, layout);
    placeNode(*draft.node, parent, properties);
    return draft;
}

// The nested file's root with the including node's properties laid over it, and the children of both.
Value LayoutBuilder::withNestedFile(const Value& description, const Properties& outer) {
    std::string error;
    const Value file = LayoutCache::getInstance().read(description["file"].asText(), error);
    if (!error.empty()) outer.nested(description, "layout").fail(error);

    Table whole = file.asTable();
    for (const auto& [key, value] : description.asTable()) whole.set(key, value);
    // The loop above also laid the including node's children over the file's, so the joined list
    // is set last: a and b from the file and c from the node give a, b, c.
    Table children = file["children"].asTable();
    for (const Value& child : description["children"].asTable().items()) children.append(child);
    return whole.set("children", children);
}

void LayoutBuilder::translate(SceneNode& node, Properties& properties, LayoutNode& layout) {
    Label* label = properties.has("lang") ? translatedLabelOf(node) : nullptr;
    if (!label) return;
    const std::string key = properties.text("lang");
    label->setString(LayoutCache::getInstance().translate(key));
    // The text is kept as the label answers it, since retranslate compares it with that answer
    // later.
    layout._tTranslations.push_back({label, key, label->getString()});
}

void LayoutBuilder::startCompleting(SceneNode& node, Properties properties, LayoutNode& layout, int depth) {
    auto* root = dynamic_cast<LayoutNode*>(&node);
    _tCompleting.push_back({&node, std::move(properties), root ? root : &layout, depth});
}

// Siblings take their places before any gets its children, which may be pinned to the window through them.
std::size_t LayoutBuilder::completeNext() {
    Completion& completion = _tCompleting.back();
    if (!std::exchange(completion.drafted, true)) {
        // The file's root has depth 0, so depth 33 is the first to fail. This ends a layout that
        // contains itself, which would otherwise be drafted forever.
        if (completion.depth > kMaxDepth) completion.properties.fail("it is nested too deeply");
        if (!_strError.empty()) return 0;
        SceneNode& container = containerOf(*completion.node);
        for (const Value& description : completion.properties.list("children")) {
            Draft child = draft(description, completion.properties, &container, *completion.owner);
            // Read before the call, because the order in which arguments are evaluated is not
            // fixed and the node might already have been moved away.
            const int zOrder = child.node->getLocalZOrder();
            completion.children.push_back(container.addChild(std::move(child.node), zOrder));
            completion.childProperties.push_back(std::move(child.properties));
        }
        arrangeChildren(*completion.node, completion.children, completion.properties);
        return completion.children.size();
    }
    // Puts one child on the stack for each call. For children a and b, everything below a is
    // complete before b is begun, as a must leave the stack before this node is at its back again.
    if (completion.completed < completion.children.size()) {
        const std::size_t next = completion.completed++;
        // The child's completion may move this one in memory, which is not touched again here.
        startCompleting(*completion.children[next], std::move(completion.childProperties[next]), *completion.owner,
                        completion.depth + 1);
        return 0;
    }
    // Clips find their nodes by path and count in their laid-out places, so they are read only
    // when everything below the layout is built. The file's own root is not started here.
    if (auto* root = dynamic_cast<LayoutNode*>(completion.node)) {
        readTimeline(*root, completion.properties, completion.depth);
        if (completion.depth > 0) startNestedTimeline(root->getTimeline(), completion.properties);
    }
    // Must come last, once children, clips and "play" have been read, or those would be refused as
    // unknown.
    completion.properties.rejectUnread();
    _tCompleting.pop_back();
    return 0;
}

void LayoutBuilder::readTimeline(LayoutNode& layout, Properties& properties, int depth) {
    // A nested layout's description is its file's with the including node's laid over it, so only a file's own root
    // reads the same clips each time. Reading them is much of the work of a small effect.
    const std::string_view onlyClip = depth == 0 ? std::string_view(_strOnlyClip) : std::string_view();
    LayoutCache& cache = LayoutCache::getInstance();
    const auto read = [&](const Value& description, const std::string& name) -> std::shared_ptr<const Clip> {
        const std::string key = layout.getName() + '\n' + name;
        if (depth == 0) {
            // Null also when the nodes are now placed differently; the clip is then read again and
            // replaces the kept one.
            if (auto kept = cache.findClip(key, layout)) return kept;
        }
        Properties clipProperties = properties.nested(description, name);
        auto clip = std::make_shared<const Clip>(readClip(clipProperties, layout));
        if (depth == 0 && _strError.empty()) cache.keepClip(key, *clip);
        return clip;
    };
    for (const auto& [name, description] : properties.object("clips")) {
        // Skipped clips are neither read nor checked. The "timeline" below is read whatever the
        // name asked for.
        if (!onlyClip.empty() && name.text() != onlyClip) continue;
        layout.getTimeline().addClip(name.text(), read(description, name.text()));
    }
    // The main timeline is a clip itself or the name of one in "clips", and is added under the
    // empty name. With "idle" here, that clip is added both as "idle" and as the unnamed one.
    if (const Value& main = properties.value("timeline"); !main.isNil()) {
        const Value& description = main.isText() ? properties.value("clips")[main.asText()] : main;
        layout.getTimeline().addClip("", read(description, "timeline"));
    }
}

}  // namespace qm
