#include "engine/layout/LayoutBuilder.h"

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

void startNestedTimeline(Timeline& timeline, Properties& properties) {
    const Value& play = properties.value("play");
    if (play == Value(false)) return;
    if (play.isNumber() || play.isTable() || !timeline.hasClip(play.asText())) return properties.reject("play");
    timeline.play(play.asText(), true);
}

}  // namespace

std::unique_ptr<LayoutNode> LayoutBuilder::buildFile(std::string_view file, std::string_view onlyClip) {
    LayoutBuilder builder;
    builder._strOnlyClip = onlyClip;
    auto layout = std::make_unique<LayoutNode>();
    layout->setName(std::string(file));
    layout->_tDescription = LayoutCache::getInstance().read(file, builder._strError);

    Properties properties(layout->_tDescription, std::string(file), builder._strError);
    placeNode(*layout, nullptr, properties);
    builder.complete(*layout, properties, *layout, 0);
    return builder.succeeded() ? std::move(layout) : nullptr;
}

std::unique_ptr<SceneNode> LayoutBuilder::buildCopy(LayoutNode& layout, const Value& description,
                                                    const SceneNode* parent) {
    LayoutBuilder builder;
    std::erase_if(layout._tTranslations, [](const auto& translation) { return !translation.label; });
    const Properties outer(layout._tDescription, layout.getName(), builder._strError);
    Draft copy = builder.draft(description, outer, parent, layout);
    builder.complete(*copy.node, copy.properties, layout, 1);
    return builder.succeeded() ? std::move(copy.node) : nullptr;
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
    properties.text("type");

    if (type == "layout") {
        auto nested = std::make_unique<LayoutNode>();
        nested->setName(properties.text("file"));
        nested->_tDescription = whole;
        draft.node = std::move(nested);
    } else {
        draft.node = makeNodeOfType(type, properties);
    }
    if (!draft.node) {
        properties.fail("unknown type \"" + type + "\"");
        draft.node = std::make_unique<SceneNode>();
    }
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
    Table children = file["children"].asTable();
    for (const Value& child : description["children"].asTable().items()) children.append(child);
    return whole.set("children", children);
}

void LayoutBuilder::translate(SceneNode& node, Properties& properties, LayoutNode& layout) {
    Label* label = properties.has("lang") ? translatedLabelOf(node) : nullptr;
    if (!label) return;
    const std::string key = properties.text("lang");
    label->setString(LayoutCache::getInstance().translate(key));
    layout._tTranslations.push_back({label, key, label->getString()});
}

// Siblings take their places before any gets its children, which may be pinned to the window through them.
void LayoutBuilder::complete(SceneNode& node, Properties& properties, LayoutNode& layout, int depth) {
    if (depth > kMaxDepth) properties.fail("it is nested too deeply");
    if (!_strError.empty()) return;
    auto* root = dynamic_cast<LayoutNode*>(&node);
    LayoutNode& owner = root ? *root : layout;
    SceneNode& container = containerOf(node);

    std::vector<SceneNode*> children;
    std::vector<Properties> childProperties;
    for (const Value& description : properties.list("children")) {
        Draft child = draft(description, properties, &container, owner);
        const int zOrder = child.node->getLocalZOrder();
        children.push_back(container.addChild(std::move(child.node), zOrder));
        childProperties.push_back(std::move(child.properties));
    }
    arrangeChildren(node, children, properties);
    for (std::size_t i = 0; i < children.size(); ++i) complete(*children[i], childProperties[i], owner, depth + 1);

    if (root) readTimeline(*root, properties, depth);
    if (root && depth > 0) startNestedTimeline(root->getTimeline(), properties);
    properties.rejectUnread();
}

void LayoutBuilder::readTimeline(LayoutNode& layout, Properties& properties, int depth) {
    // A nested layout's description is its file's with the including node's laid over it, so only a file's own root
    // reads the same clips each time. Reading them is much of the work of a small effect.
    const std::string_view onlyClip = depth == 0 ? _strOnlyClip : "";
    LayoutCache& cache = LayoutCache::getInstance();
    const auto read = [&](const Value& description, const std::string& name) -> std::shared_ptr<const Clip> {
        const std::string key = layout.getName() + '\n' + name;
        if (depth == 0) {
            if (auto kept = cache.findClip(key, layout)) return kept;
        }
        Properties clipProperties = properties.nested(description, name);
        auto clip = std::make_shared<const Clip>(readClip(clipProperties, layout));
        if (depth == 0 && _strError.empty()) cache.keepClip(key, *clip);
        return clip;
    };
    for (const auto& [name, description] : properties.object("clips")) {
        if (!onlyClip.empty() && name.text() != onlyClip) continue;
        layout.getTimeline().addClip(name.text(), read(description, name.text()));
    }
    if (const Value& main = properties.value("timeline"); !main.isNil()) {
        const Value& description = main.isText() ? properties.value("clips")[main.asText()] : main;
        layout.getTimeline().addClip("", read(description, "timeline"));
    }
}

}  // namespace qm
