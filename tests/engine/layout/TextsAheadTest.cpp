/*
 * Checks that glyphs rendered ahead of time are the ones a screen needs when it appears. The
 * request goes out first, frames are drawn until the atlas has nothing pending, and only then is
 * the layout loaded, filled in and animated. The atlas's glyph count, taken between the two
 * halves, must not grow afterwards.
 */
#include "engine/gfx/FontCache.h"
#include "engine/layout/LayoutNode.h"
#include "engine/layout/TextsAhead.h"
#include "engine/platform/Window.h"
#include "engine/widgets/Text.h"
#include "support/Pictures.h"

namespace qm {
namespace {

class TextsAheadTest : public PictureTest {
protected:
    void SetUp() override {
        std::string error;
        window = Window::open({.headless = true}, error);
        // A fatal failure here makes the test framework skip the test body, so the tests may use
        // the window unchecked.
        ASSERT_TRUE(window) << error;
    }

    void drawUntilRenderedAhead() {
        // Rendering ahead advances as frames are drawn; the limit keeps a stalled queue from
        // looping forever.
        for (int frame = 0; frame < 300 && atlas().hasGlyphsAhead(); ++frame) window->draw();
        ASSERT_FALSE(atlas().hasGlyphsAhead());
    }

    GlyphAtlas& atlas() { return engine.fonts.getAtlas(); }

    std::unique_ptr<Window> window;
};

// In the player's language, at rest and as the card pops in; with the numbers that code fills in, and the texts of a
// layout that code adds below one of its nodes.
TEST_F(TextsAheadTest, AScreensFirstFramesFindTheGlyphsOfItsTextsOnThePage) {
    // Counts translator calls, which reveals whether the request already read the layout before
    // any frame was drawn.
    int translated = 0;
    engine.layouts.setTranslator([&](const std::string& key) {
        ++translated;
        return key == "WON" ? "Niveau réussi !" : key;
    });
    write("Medal.csb", R"({"children": [
        {"type": "text", "name": "count", "font": "btansz.ttf", "fontSize": 60, "size": [118, 76]}]})");
    write("Result.csb", R"({"children": [{"name": "card", "children": [
        {"type": "text", "lang": "WON", "fontSize": 48, "size": [560, 64]},
        {"type": "text", "name": "score", "text": "1 / 5", "font": "btansz.ttf", "fontSize": 32,
         "outline": ["#1F4A9B", 3], "size": [120, 40]},
        {"name": "medal", "scale": 0.68}]}],
     "clips": {"born": {"tracks": {"card": {"scale": [[0, 0.4], [20, 1, "backOut"]]}}}}})");
    window->draw();
    renderTextsAhead("Result.csb", {{"medal", "Medal.csb"}});
    EXPECT_EQ(translated, 0) << "read on a frame";
    window->draw();
    EXPECT_TRUE(atlas().hasGlyphsAhead()) << "a few a frame";
    drawUntilRenderedAhead();
    // Taken only once nothing is pending, or glyphs still on their way would be mistaken for
    // missed ones.
    const std::size_t rendered = atlas().getGlyphCount();

    LayoutNode* result = scene().addChild(loadLayout("Result.csb"));
    result->setPosition(getWinSize().center());
    LayoutNode* medal = result->find("medal")->addChild(loadLayout("Medal.csb"));
    // Neither the 4 here nor the 3 and 7 below occur in the files' texts, so digits must have been
    // prepared regardless of the placeholder.
    result->find<Text>("score")->setString("4 / 5");
    medal->find<Text>("count")->setString("37");
    result->getTimeline().play("born");
    // Goes past the last key at frame 20, so every size of the pop-in is drawn, including the
    // overshoot of "backOut".
    for (int frame = 0; frame < 30; ++frame) {
        runFrames(1);
        window->draw();
    }
    EXPECT_EQ(atlas().getGlyphCount(), rendered);
}

}  // namespace
}  // namespace qm
