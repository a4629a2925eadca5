/*
 * Loads one layout that puts many kinds of widget side by side, draws it in a headless window and
 * checks the result by colour. The JSON text goes through the fixture's load(), the tree joins the
 * scene, and a press and a focus are applied before time runs on. The same drawn state then serves
 * twice, as a saved picture for people and as a captured one for the pixel checks.
 */
#include "engine/gfx/Bitmap.h"
#include "engine/platform/Window.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetFixture.h"

namespace qm {
namespace {

// The test looks up "held", "entry" and "list" by name, while "mark" and "cut" matter for their
// pure red and pure blue, which the pixel checks compare exactly. Sizes, gaps, the mark's place
// and the zoom of -0.2 all enter the sampled points, so a change to one of them needs new numbers
// in the test.
constexpr const char* kGallery = R"({"children": [
  {"type": "panel", "size": "window", "fill": "#3F6FB5"},
  {"type": "image", "frame": "CommonRes1/card.png", "size": [720, 1300], "column": 26, "children": [
    {"type": "text", "text": "Every widget", "font": "btansz.ttf", "fontSize": 56, "outline": ["#24365F", 4],
     "shadow": ["#00000060", 0, -4]},
    {"type": "text", "size": [560, 70], "color": "#24365F", "fontSize": 44,
     "text": "A text that is far too long for its box wraps, and then shrinks until all of it fits."},
    {"size": [0, 96], "row": 16, "children": [
      {"type": "button", "frame": "CommonRes1/btn_green.png", "size": [200, 96], "text": "Weiterspielen!"},
      {"type": "button", "name": "held", "frame": "CommonRes1/btn_amber.png", "size": [200, 96], "text": "200",
       "titleAt": [24, 4], "zoom": -0.2, "children": [
        {"type": "panel", "name": "mark", "fill": "#FF0000", "size": [30, 30], "at": [-55, 0]}]},
      {"type": "button", "frame": "CommonRes1/btn_green.png", "size": [200, 96], "text": "Off", "enabled": false}]},
    {"size": [0, 90], "row": 24, "children": [
      {"type": "checkbox", "frame": "CommonRes1/toggle_off.png", "checkedFrame": "CommonRes1/toggle_on.png"},
      {"type": "checkbox", "frame": "CommonRes1/check_off.png", "checkedFrame": "CommonRes1/check_on.png",
       "checked": true},
      {"type": "image", "frame": "CommonRes1/btn_close.png", "size": [120, 60], "fit": true},
      {"type": "sprite", "frame": "CommonRes1/btn_plus.png", "rotation": 20, "opacity": 128}]},
    {"size": [0, 28], "row": 16, "children": [
      {"type": "bar", "frame": "CommonRes1/bar_green.png", "size": [200, 28], "percent": 8},
      {"type": "bar", "frame": "CommonRes1/bar_amber.png", "size": [200, 28], "percent": 60},
      {"type": "bar", "frame": "CommonRes1/bar_blue.png", "size": [200, 28]}]},
    {"type": "field", "frame": "CommonRes1/field.png", "size": [560, 80], "placeholder": "Your name"},
    {"type": "field", "name": "entry", "frame": "CommonRes1/field.png", "size": [560, 80], "color": "#24365F",
     "text": "An entry much longer than its field keeps the caret in sight: déjà vu"},
    {"type": "list", "name": "list", "size": [560, 230], "fill": "#00FF00", "gap": 10, "padding": 10, "children": [
      {"type": "button", "frame": "CommonRes1/btn_blue.png", "size": [500, 80], "text": "One"},
      {"type": "button", "frame": "CommonRes1/btn_blue.png", "size": [500, 80], "text": "Two"},
      {"type": "panel", "name": "cut", "fill": "#0000FF", "size": [500, 80]}]},
    {"type": "pages", "size": [560, 130], "fill": "#24365F", "children": [
      {"type": "text", "text": "First page"}, {"type": "text", "text": "Second page"}]},
    {"type": "scroll", "size": [560, 110], "inner": [0, 400], "fill": "#E3D1A9", "children": [
      {"type": "text", "from": "top", "anchor": "top", "size": [400, 0], "color": "#24365F", "align": "left",
       "text": "A text with a width and no height grows downwards for as many lines as it needs, and is scrolled."}]}]}]})";

using WidgetGallery = WidgetFixture;

// The picture is left in the test's temporary folder as widgets.png, to be looked at.
TEST_F(WidgetGallery, DrawsEveryWidgetWithClippingAndThePressZoom) {
    // Receives the reason when no window can be opened, and the assertion then prints it and stops
    // before the null window is used.
    std::string error;
    const auto window = Window::open({.headless = true}, error);
    ASSERT_TRUE(window) << error;
    engine.spriteFrames.addSpriteFramesWithFile("CommonRes1.plist");
    LayoutNode* gallery = scene().addChild(load(kGallery));
    gallery->setPosition(getWinSize().center());

    SceneNode* held = gallery->find("held");
    // No kEnded follows, so the button is still held down when the picture is taken.
    touch(TouchPhase::kBegan, held->getWorldPosition());
    gallery->find<TextField>("entry")->setFocused(true);
    // Gives the press time to reach its full zoom, on which the samples around the mark rely.
    runFor(0.2f);
    window->saveScreenshot(testing::TempDir() + "widgets.png");

    const auto picture = window->capture();
    ASSERT_TRUE(picture);
    const auto colorAt = [&](Vec2 point) {
        // World y grows upwards while picture rows count from the top, so y is flipped: a point 5
        // above the bottom is read from row height - 5. One point is taken as one pixel.
        return picture->at(static_cast<int>(point.x), static_cast<int>(getWinSize().height - point.y));
    };
    // Only y follows the layout. The fixed x must stay within the blue panel for the next two
    // checks to mean anything.
    const Vec2 listBottom{384, gallery->find("list")->getWorldBoundingBox().y};
    // Padding 10, two rows of 80 and two gaps of 10 put the blue panel's top 190 below the list's
    // top. The list is 230 high, so 40 of the panel's 80 points show and the rest would hang out
    // below. Blue just above the edge and no blue just below it prove the clipping.
    EXPECT_EQ(colorAt(listBottom + Vec2{0, 5}), (Color{0, 0, 255}));
    EXPECT_NE(colorAt(listBottom - Vec2{0, 5}), (Color{0, 0, 255}));

    // The mark spans -70 to -40 at rest, and -56 to -32 in the pressed button, whose own scale is untouched.
    EXPECT_EQ(colorAt(held->getWorldPosition() - Vec2{36, 0}), (Color{255, 0, 0}));
    // -64 lies in the mark's span at rest only, as -36 above lies in the pressed span only, so a
    // missing zoom fails both checks. The pressed span is the resting one times 0.8: -70 becomes
    // -56 and -40 becomes -32.
    EXPECT_NE(colorAt(held->getWorldPosition() - Vec2{64, 0}), (Color{255, 0, 0}));
    EXPECT_EQ(held->getScale(), 1);
}

}  // namespace
}  // namespace qm
