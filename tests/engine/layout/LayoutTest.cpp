/*
 * Builds layouts from JSON written by the tests and checks the resulting node trees. Geometry is
 * compared as world positions, and whole trees as lines of text, which lets a build in slices be
 * held against a build in one go. Broken sources run through both ways of building: loadLayout
 * answers with an empty node, LayoutBuilder with a null pointer, and each records a single fault.
 */
#include "engine/layout/LayoutBuilder.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/Widgets.h"
#include "support/Faults.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Layouts = WidgetFixture;

/// Every node from the root down, with where it is and how large.
void describe(const SceneNode& node, std::vector<std::string>& lines, int depth = 0) {
    const Vec2 at = node.getPosition();
    const Size size = node.getContentSize();
    // The nested width indents each line by its depth, so two trees with the same nodes but
    // different parents still give different lines.
    lines.push_back(fmt::format("{:{}}{} at {},{} size {}x{} scale {} z {}{}", "", depth, node.getName(), at.x, at.y,
                                size.width, size.height, node.getScale(), node.getLocalZOrder(),
                                node.isVisible() ? "" : " hidden"));
    for (const SceneNode* child : node.getChildren()) describe(*child, lines, depth + 1);
}

std::vector<std::string> describe(const SceneNode& node) {
    std::vector<std::string> lines;
    describe(node, lines);
    return lines;
}

TEST_F(Layouts, NodesLandWhereTheFileSaysOnATallWindow) {
    // The tall size is set before loading, because "window" sizes, pins and "cover" depend on it.
    engine.director.setDesignResolutionSize({768, 1600}, ResolutionPolicy::kShowAll);
    write("Badge.csb", R"({"size": [40, 40], "children": [{"name": "pip", "from": "top"}]})");
    LayoutNode* layout = scene().addChild(load(R"({"children": [
        {"name": "sky", "size": [400, 400], "cover": true},
        {"name": "bar", "size": ["window", 100], "pin": "top", "anchor": "top"},
        {"name": "card", "size": [400, 200], "at": [0, 100], "children": [
            {"name": "corner", "from": "topRight", "at": [-10, -10]},
            {"name": "pinned", "pin": "bottomLeft", "at": [50, 60]},
            {"type": "layout", "file": "Badge.csb", "from": "left"}]},
        {"row": 20, "children": [{"name": "first", "size": [100, 10], "at": [0, 5]}, {"name": "second", "size": [60, 10]}]},
        {"grid": [2, 100, 50], "children": [{"name": "cell"}, {}, {"name": "odd"}]},
        {"type": "list", "size": [100, 300], "gap": 10, "padding": 5, "children": [
            {"size": [80, 50]}, {"name": "item", "size": ["parent", 50]}]}]})"));
    // The expected places below assume this position: the layout's origin stands at (384, 800),
    // the middle of 768 by 1600.
    layout->setPosition(getWinSize().center());

    // The card's centre is (384, 900), so its top right corner is (584, 1000) and "corner" lands
    // 10 inside it. The row is 100 + 20 + 60 = 180 wide and starts at 384 - 90 = 294, which puts
    // the centre of "first" at 344 and of "second" at 444. The odd cell is centred in its grid
    // row. The list's top is 950; less 5 padding, the first item's 50, the gap of 10 and half of
    // 50, "item" comes to 860.
    const std::pair<const char*, Vec2> places[] = {{"corner", {574, 990}}, {"pinned", {50, 60}},   {"pip", {184, 920}},
                                                   {"first", {344, 805}},  {"second", {444, 800}}, {"cell", {334, 825}},
                                                   {"odd", {384, 775}},    {"item", {384, 860}}};
    for (const auto& [name, place] : places) EXPECT_EQ(layout->find(name)->getWorldPosition(), place) << name;
    EXPECT_EQ(layout->find("bar")->getWorldBoundingBox(), (Rect{0, 1500, 768, 100}));
    // Covering takes the larger ratio: 1600 / 400 = 4 wins over 768 / 400 = 1.92.
    EXPECT_EQ(layout->find("sky")->getScale(), 4);
}

TEST_F(Layouts, ALayoutBuiltInSlicesIsTheOneBuiltAtOnce) {
    write("Badge.csb", R"({"size": [40, 40], "children": [{"name": "pip", "from": "top"}, {"name": "dot"}],
                            "clips": {"glow": {"tracks": {"pip": {"scale": [[0, 1], [10, 2]]}}}}})");
    write("Card.csb", R"({"children": [
        {"name": "bar", "size": ["window", 100], "pin": "top", "anchor": "top"},
        {"name": "card", "size": [400, 200], "at": [0, 100], "children": [
            {"name": "corner", "from": "topRight", "at": [-10, -10]},
            {"name": "pinned", "pin": "bottomLeft", "at": [50, 60]},
            {"type": "layout", "name": "badge", "file": "Badge.csb", "from": "left", "play": "glow"}]},
        {"row": 20, "children": [{"name": "first", "size": [100, 10], "at": [0, 5]}, {"name": "second", "size": [60, 10]}]},
        {"type": "list", "size": [100, 300], "gap": 10, "padding": 5, "children": [
            {"size": [80, 50]}, {"name": "item", "size": ["parent", 50]}]}],
        "clips": {"born": {"tracks": {"card": {"opacity": [[0, 0], [8, 255]]}}}}})");
    const std::vector<std::string> whole = describe(*loadLayout("Card.csb"));
    // A failed load would give a bare root and one line, and the comparisons below would then
    // prove little.
    ASSERT_EQ(whole.size(), 15u);

    for (const int nodes : {1, 2, 5}) {
        LayoutBuilder builder("Card.csb");
        // Starts at one because the call that returns true ends the loop without being counted.
        int slices = 1;
        while (!builder.buildMore(nodes)) ++slices;
        std::unique_ptr<LayoutNode> layout = builder.finish();
        ASSERT_NE(layout, nullptr) << nodes;
        EXPECT_EQ(describe(*layout), whole) << nodes;
        // A slice drafts all the children of a node, of which five have some.
        EXPECT_GE(slices, nodes == 1 ? 5 : 2) << nodes;
        EXPECT_TRUE(layout->getTimeline().hasClip("born")) << nodes;
        // "play" in the parent file starts the badge's clip, so the builder has to carry out that
        // start as well as create the nodes.
        EXPECT_TRUE(layout->find<LayoutNode>("badge")->getTimeline().isPlaying()) << nodes;
    }
    // Left unfinished, the rest is built at once.
    LayoutBuilder builder("Card.csb");
    // The result is ignored on purpose: finish must cope with a builder that still has nodes to
    // make.
    builder.buildMore(3);
    EXPECT_EQ(describe(*builder.finish()), whole);
}

TEST_F(Layouts, RetranslatingReachesClonesAndSparesTextsSetByCode) {
    std::string language = "en ";
    // Captures the string by reference, so assigning a new language changes what later
    // translations return.
    engine.layouts.setTranslator([&](const std::string& key) { return language + key; });
    LayoutNode* layout = scene().addChild(load(R"({"children": [
        {"type": "text", "name": "replaced", "lang": "A"},
        {"name": "row", "visible": false, "children": [{"type": "button", "name": "ok", "lang": "B"}]}]})"));
    // From here on the text no longer shows its key's translation, and retranslating must leave it
    // alone.
    layout->find<Text>("replaced")->setString("mine");
    // The source row is hidden, as a template would be, yet its clone is expected to be visible.
    // The clone is made while the language is still "en ", so its title has to be translated anew.
    SceneNode* row = layout->addChild(layout->clone("row"));

    language = "fr ";
    retranslate(scene());
    EXPECT_EQ(layout->find<Text>("replaced")->getString(), "mine");
    EXPECT_EQ(row->find<Button>("ok")->getTitleText(), "fr B");
    EXPECT_TRUE(row->isVisible());
}

TEST_F(Layouts, ABrokenFileIsOneFaultAndAnEmptyNode) {
    // A file that includes itself would recurse without end; the loader has to stop at a depth
    // limit.
    write("Self.csb", R"({"children": [{"type": "layout", "file": "Self.csb"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [)", ".csb"},
        {R"(7)", "an object is expected"},
        {R"({"children": [{}, 7]})", "an object is expected"},
        {R"({"children": [{"type": "slider"}]})", "unknown type \"slider\""},
        {R"({"children": [{"name": "a", "frame": "x.png"}]})", "a: unknown property \"frame\""},
        {R"({"children": [{"at": [1]}]})", "\"at\""},
        {R"({"children": [{"tint": "#12345G"}]})", "\"tint\""},
        {R"({"children": [{"size": "huge"}]})", "\"size\""},
        {R"({"children": [{"type": "layout", "file": "Gone.csb"}]})", "Gone.csb: the file is missing"},
        {R"({"children": [{"type": "layout", "file": "Self.csb"}]})", "nested too deeply"},
        {R"({"children": [{}], "timeline": "gone"})", "timeline"},
        {R"({"children": [{}], "timeline": {"tracks": {"a": {}}}})", "no node \"a\""},
        {R"({"children": [{"name": "a"}], "timeline": {"tracks": {"a": {"scale": [[9, 1], [3, 0]]}}}})", "\"scale\""},
        {R"({"children": [{"name": "a"}], "timeline": {"tracks": {"a": {"scale": [[0, 1, "x"]]}}}})", "\"scale\""},
        {R"({"children": [{}], "timeline": {"length": 5, "events": [[9, "late"]]}})", "\"length\""}};
    // The collector is created anew for each case, so exactly one line must come from this load.
    // The good nodes beside a bad one are dropped too, hence the child count of zero.
    for (const auto& [source, complaint] : cases) {
        ExpectedFaults faults;
        EXPECT_EQ(load(source)->getChildrenCount(), 0u) << source;
        EXPECT_THAT(faults.lines, ElementsAre(HasSubstr(complaint))) << source;
    }
    // A mistake ends a build in slices on the slice that finds it.
    int sliced = 0;
    for (const auto& [source, complaint] : cases) {
        // Each case gets a file name of its own, so none can pick up the source of the one before.
        const std::string file = "Sliced" + std::to_string(++sliced) + ".csb";
        write(file, source);
        ExpectedFaults faults;
        LayoutBuilder builder(file);
        // The bound of 40 turns a build that never ends into a failed expectation instead of a
        // hanging test.
        for (int slice = 0; slice < 40 && !builder.buildMore(1); ++slice) {
        }
        // Asks once more after the end: a builder that has failed must keep reporting that it is
        // done.
        EXPECT_TRUE(builder.buildMore(1)) << source;
        EXPECT_EQ(builder.finish(), nullptr) << source;
        EXPECT_THAT(faults.lines, ElementsAre(HasSubstr(complaint))) << source;
    }
}

}  // namespace
}  // namespace qm
