#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/Widgets.h"
#include "support/Faults.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Layouts = WidgetFixture;

TEST_F(Layouts, NodesLandWhereTheFileSaysOnATallWindow) {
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
    layout->setPosition(getWinSize().center());

    const std::pair<const char*, Vec2> places[] = {{"corner", {574, 990}}, {"pinned", {50, 60}},   {"pip", {184, 920}},
                                                   {"first", {344, 805}},  {"second", {444, 800}}, {"cell", {334, 825}},
                                                   {"odd", {384, 775}},    {"item", {384, 860}}};
    for (const auto& [name, place] : places) EXPECT_EQ(layout->find(name)->getWorldPosition(), place) << name;
    EXPECT_EQ(layout->find("bar")->getWorldBoundingBox(), (Rect{0, 1500, 768, 100}));
    EXPECT_EQ(layout->find("sky")->getScale(), 4);
}

TEST_F(Layouts, RetranslatingReachesClonesAndSparesTextsSetByCode) {
    std::string language = "en ";
    engine.layouts.setTranslator([&](const std::string& key) { return language + key; });
    LayoutNode* layout = scene().addChild(load(R"({"children": [
        {"type": "text", "name": "replaced", "lang": "A"},
        {"name": "row", "visible": false, "children": [{"type": "button", "name": "ok", "lang": "B"}]}]})"));
    layout->find<Text>("replaced")->setString("mine");
    SceneNode* row = layout->addChild(layout->clone("row"));

    language = "fr ";
    retranslate(scene());
    EXPECT_EQ(layout->find<Text>("replaced")->getString(), "mine");
    EXPECT_EQ(row->find<Button>("ok")->getTitleText(), "fr B");
    EXPECT_TRUE(row->isVisible());
}

TEST_F(Layouts, ABrokenFileIsOneFaultAndAnEmptyNode) {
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
    for (const auto& [source, complaint] : cases) {
        ExpectedFaults faults;
        EXPECT_EQ(load(source)->getChildrenCount(), 0u) << source;
        EXPECT_THAT(faults.lines, ElementsAre(HasSubstr(complaint))) << source;
    }
}

}  // namespace
}  // namespace qm
