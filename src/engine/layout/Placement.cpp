/*
 * Applies the properties that do not depend on a node's type and lays out its children. placeNode
 * works on one node at a time and needs its parent to be sized and placed already, since sizes,
 * positions and pins are worked out from the parent. arrangeChildren comes after the children
 * exist, as it moves them or has a list or page view do so. Malformed values are recorded in
 * Properties and the node keeps a usable default.
 */
#include "engine/layout/Placement.h"

#include <algorithm>

#include "engine/layout/Properties.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Arrange.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"

namespace qm {
namespace {

// A spot is a fraction of the size from the bottom left: {1, 0.5} in 200 by 100 gives {200, 50}.
Vec2 pointOf(Size size, Vec2 spot) { return {size.width * spot.x, size.height * spot.y}; }

// Zero is a valid side, a negative one is not. For a root, `ofParent` is 0.
std::optional<float> toSide(const Value& value, float ofWindow, float ofParent) {
    if (value.isNumber() && value.asFloat() >= 0) return value.asFloat();
    if (value == Value("window")) return ofWindow;
    if (value == Value("parent")) return ofParent;
    return {};
}

// Without "size" the node keeps the size its type gave it. One value serves both sides, so
// "window" fills the window, while ["parent", 40] is as wide as the parent and 40 high. If one
// side is bad, neither is applied.
void readSize(SceneNode& node, Size parent, Properties& properties) {
    const Value& size = properties.value("size");
    if (size.isNil()) return;
    const auto width = toSide(size.isTable() ? size[1] : size, getWinSize().width, parent.width);
    const auto height = toSide(size.isTable() ? size[2] : size, getWinSize().height, parent.height);
    if (!width || !height) return properties.reject("size");
    node.setContentSize({*width, *height});
}

// "cover" takes the larger ratio, so that the window is filled and the node may overhang. A node
// of 500 by 200 in a window of 1000 by 800 has ratios 2 and 4 and is scaled by 4, to 2000 by 800;
// "scale" then multiplies that. A side of 0 would divide by zero, so such a node keeps its plain
// scale.
Vec2 readScale(Size size, Properties& properties) {
    const Vec2 scale = properties.read("scale", toScale, Vec2{1, 1});
    if (!properties.flag("cover") || size.width <= 0 || size.height <= 0) return scale;
    return scale * std::max(getWinSize().width / size.width, getWinSize().height / size.height);
}

Vec2 readPosition(const SceneNode* parent, Properties& properties) {
    const Vec2 offset = properties.pair("at");
    // Read even when "pin" makes it unused, so that it still counts as a known property.
    const Vec2 from = properties.spot("from");
    if (!properties.has("pin")) return pointOf(parent ? parent->getContentSize() : Size{}, from) + offset;
    // The world's origin is the middle of the window, hence the subtraction: "topRight" in 1000 by
    // 800 is (500, 400) in the world. The offset is added after the conversion and so is in the
    // parent's units.
    const Vec2 inWorld = pointOf(getWinSize(), properties.spot("pin")) - getWinSize().center();
    return (parent ? parent->convertToNodeSpace(inWorld) : inWorld) + offset;
}

}  // namespace

void placeNode(SceneNode& node, const SceneNode* parent, Properties& properties) {
    node.setName(properties.text("name", node.getName()));
    node.setTag(properties.integer("tag", kNoTag));
    node.setLocalZOrder(properties.integer("z"));

    readSize(node, parent ? parent->getContentSize() : Size{}, properties);
    node.setAnchorPoint(properties.spot("anchor"));
    node.setPosition(readPosition(parent, properties));
    // Must follow readSize, because "cover" divides by the node's final size.
    const Vec2 scale = readScale(node.getContentSize(), properties);
    node.setScale(scale.x, scale.y);
    node.setRotation(properties.number("rotation"));

    node.setVisible(properties.flag("visible", true));
    node.setOpacity(properties.integer("opacity", 255));
    node.setColor(properties.color("tint", kWhite));
    if (properties.has("tintChildren")) node.setCascadeColorEnabled(properties.flag("tintChildren"));
}

void arrangeChildren(SceneNode& node, const std::vector<SceneNode*>& children, Properties& properties) {
    // These views place their own items. A "row", "column" or "grid" on them is not asked for, and
    // so remains an unread property.
    if (auto* list = dynamic_cast<ListView*>(&node)) return list->refreshView();
    if (auto* pages = dynamic_cast<PageView*>(&node)) return pages->refreshView();

    const Vec2 center = containerOf(node).getContentSize().center();
    if (properties.has("row")) arrangeRow(children, properties.number("row"), center.x);
    if (properties.has("column")) arrangeColumn(children, properties.number("column"), center.y);
    if (const Value& grid = properties.value("grid"); !grid.isNil()) {
        // A grid is [count, x, y] with a count of at least 1, and is rejected before a child is
        // moved by it.
        if (grid[1].asInt() < 1 || !grid[2].isNumber() || !grid[3].isNumber()) return properties.reject("grid");
        arrangeGrid(children, grid[1].asInt(), {grid[2].asFloat(), grid[3].asFloat()}, center);
    }
}

// The cast also matches classes derived from ScrollView, such as ListView, whose children belong
// in the inner container as well.
SceneNode& containerOf(SceneNode& node) {
    auto* view = dynamic_cast<ScrollView*>(&node);
    return view ? *view->getInnerContainer() : node;
}

}  // namespace qm
