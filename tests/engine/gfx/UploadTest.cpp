#include <thread>

#include "engine/gfx/ColorLayer.h"
#include "engine/gfx/DrawNode.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/Window.h"
#include "engine/widgets/Panel.h"
#include "support/Pictures.h"

namespace qm {
namespace {

constexpr Color kGround{100, 100, 100};

/// When pictures and glyphs go to the GPU: what a frame finds there already, and what it sends itself.
class UploadTest : public PictureTest {
protected:
    void SetUp() override {
        scene().add<ColorLayer>(kGround);
        std::string error;
        window = Window::open({.headless = true}, error);
        ASSERT_TRUE(window) << error;
    }

    std::shared_ptr<Texture> decodedAhead(const std::string& name) {
        writePicture(name, 64, 64, kRed);
        auto texture = engine.textures.addImage(name);
        texture->prefetch();
        // The decoder's threads take their time under load; only the order of events is tested here.
        for (int tries = 0; tries < 10000 && !texture->isDecodedAhead(); ++tries) std::this_thread::yield();
        EXPECT_TRUE(texture->isDecodedAhead()) << name;
        return texture;
    }

    /// Red above and green below, sixteen times as tall as wide.
    std::shared_ptr<Texture> tallDecodedAhead() {
        writePicture("tall.png", 256, 4096, [](int, int y) { return y < 2048 ? kRed : kGreen; });
        auto texture = engine.textures.addImage("tall.png");
        texture->prefetch();
        for (int tries = 0; tries < 5000 && !texture->isDecodedAhead(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return texture;
    }

    /// Of the tall picture, red above and green below, drawn from a third of the screen's height to nearly its bottom.
    static void expectRedAboveGreen(const Bitmap& shot) {
        const auto at = [&](float fromTop) {
            return shot.at(shot.width() / 2, static_cast<int>(fromTop * shot.height()));
        };
        EXPECT_EQ(at(0.35f), kRed);
        EXPECT_EQ(at(0.85f), kGreen);
    }

    /// The first frame goes straight to the window, and the second draws it again into the canvas, after which a
    /// frame draws only what changes.
    void settle() {
        window->draw();
        window->draw();
    }

    std::unique_ptr<Window> window;
};

TEST_F(UploadTest, SheetsDecodedAheadGoUpOneAFrameOnFramesThatDrawNothingAnew) {
    settle();
    const std::shared_ptr<Texture> sheets[] = {decodedAhead("1.png"), decodedAhead("2.png"), decodedAhead("3.png")};
    const auto waiting = [&] { return std::ranges::count_if(sheets, &Texture::isDecodingAhead); };

    window->draw();
    EXPECT_EQ(waiting(), 2);
    // Nothing that the canvas shows has changed, so it goes into the window as it is.
    window->draw();
    EXPECT_EQ(window->getDrawCalls(), 1);
    EXPECT_EQ(waiting(), 1);
    // This frame uploads a picture of its own, and is left at that.
    writePicture("drawn.png", 32, 32, kGreen);
    Sprite* sprite = scene().add<Sprite>("drawn.png");
    sprite->setPosition({100, 100});
    window->draw();
    EXPECT_EQ(waiting(), 1);
    // And this one draws the sprite where it has moved.
    sprite->setPosition({200, 100});
    window->draw();
    EXPECT_EQ(waiting(), 1);
    window->draw();
    EXPECT_EQ(waiting(), 0);
}

// As on the loading screen, whose bar moves every frame.
TEST_F(UploadTest, WhileAScreenHoldsUploadsOnEveryFrameSheetsGoUpOnFramesThatDraw) {
    writePicture("moving.png", 32, 32, kGreen);
    Sprite* moving = scene().add<Sprite>("moving.png");
    window->draw();
    const auto step = [&] {
        moving->setPosition(moving->getPosition() + Vec2{10, 0});
        window->draw();
    };
    const std::shared_ptr<Texture> first = decodedAhead("1.png"), second = decodedAhead("2.png");
    step();
    EXPECT_TRUE(first->isDecodingAhead() && second->isDecodingAhead());

    auto hold = engine.textures.holdUploadsOnEveryFrame();
    step();
    step();
    EXPECT_FALSE(first->isDecodingAhead() || second->isDecodingAhead());
    hold.reset();
    const std::shared_ptr<Texture> third = decodedAhead("3.png");
    step();
    EXPECT_TRUE(third->isDecodingAhead());
}

// So that the frames of the home screen and of a level need not make a larger page on the GPU as their texts fill it.
TEST_F(UploadTest, WhileAScreenHoldsUploadsOnEveryFrameTheGlyphsPageGrowsToWhatALevelFills) {
    scene().add<Label>("A", kTitleFont, 60)->setPosition({600, 900});
    settle();
    auto hold = engine.textures.holdUploadsOnEveryFrame();
    int sent = 0;
    for (int frame = 0; frame < 20; ++frame) {
        window->draw();
        sent += window->getPixelsSent();
    }
    EXPECT_EQ(sent, 1024 * 1024);
    hold.reset();

    scene().add<Label>("B", kTitleFont, 60)->setPosition({200, 900});
    const auto shot = window->capture();
    for (const int x : {200, 600}) {
        int ink = 0;
        for (int y = 436; y < 496; ++y) {
            for (int dx = -25; dx < 25; ++dx) ink += shot->at(x + dx, y) == kWhite;
        }
        EXPECT_GT(ink, 100) << x;
    }
}

// So that the curtain that first closes, over the home screen, need not make the picture of its still.
TEST_F(UploadTest, WhileAScreenHoldsUploadsOnEveryFrameThePictureOfAStillIsMadeAhead) {
    settle();
    const int before = window->getScreensMade();
    auto hold = engine.textures.holdUploadsOnEveryFrame();
    for (int frame = 0; frame < 20; ++frame) window->draw();
    hold.reset();
    EXPECT_EQ(window->getScreensMade(), before + 1);

    Panel* veil = scene().add<Panel>();
    veil->setAnchorPoint({0, 0});
    veil->setContentSize({768, 1366});
    veil->setBackGroundColor(kBlack.withAlpha(128));
    veil->setStillBeneath(true);
    const auto shot = window->capture();
    EXPECT_EQ(window->getScreensMade(), before + 1);
    EXPECT_EQ(shot->at(400, 700), (Color{50, 50, 50}));
}

// So that no frame of a level is the first to draw in some way, which a software GPU compiles its code for. Nothing of
// it shows, in the window or in the canvas that later frames show.
TEST_F(UploadTest, WhileAScreenHoldsUploadsOnEveryFrameEachWayOfDrawingIsDrawnOnceUnseen) {
    writePicture("small.png", 32, 32, kRed);
    Sprite* sprite = scene().add<Sprite>("small.png");
    sprite->setPosition({100, 100});
    settle();
    const auto before = window->capture();
    auto hold = engine.textures.holdUploadsOnEveryFrame();
    int extra = 0;
    for (int frame = 0; frame < 40; ++frame) {
        window->draw();
        extra += window->getDrawCalls() - 1;
    }
    hold.reset();
    EXPECT_EQ(extra, 12);

    sprite->setPosition({600, 1200});
    const auto after = window->capture();
    EXPECT_EQ(after->at(100, 1266), kGround) << "where the picture was";
    EXPECT_EQ(after->at(600, 166), kRed);
    int differing = 0;
    for (int y = 0; y < after->height(); ++y) {
        for (int x = 0; x < after->width(); ++x) {
            const bool moved = (std::abs(x - 100) <= 17 && std::abs(y - 1266) <= 17) ||
                               (std::abs(x - 600) <= 17 && std::abs(y - 166) <= 17);
            differing += !moved && after->at(x, y) != before->at(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
}

// A band a frame, so that no one frame sends it all; and a frame that draws it before the last band has gone sends the
// rest, and shows it whole.
TEST_F(UploadTest, ATallSheetDecodedAheadGoesUpInBandsAndShowsWholeWhenDrawnBefore) {
    settle();
    const auto texture = tallDecodedAhead();
    ASSERT_TRUE(texture->isDecodedAhead());
    window->draw();
    ASSERT_FALSE(texture->isDecodingAhead());

    // From a third of the screen's height to nearly its bottom.
    Sprite* sprite = scene().add<Sprite>("tall.png");
    sprite->setScale(0.2f);
    sprite->setPosition({384, 520});
    expectRedAboveGreen(*window->capture());
}

// A picture that a frame has beneath a cover that hides the whole screen, as a level is built under the closed curtain,
// goes up a band at a time on the frames that follow, and whole on the frame that first shows it.
TEST_F(UploadTest, APictureThatAFrameHidesGoesUpInBandsAndShowsWholeOnceUncovered) {
    constexpr int kPixels = 256 * 4096;
    writePicture("hidden.png", 256, 4096, [](int, int y) { return y < 2048 ? kRed : kGreen; });
    Sprite* sprite = scene().add<Sprite>("hidden.png");
    sprite->setScale(0.2f);
    sprite->setPosition({384, 520});
    auto* cover = scene().add<ColorLayer>(kBlue);
    window->draw();
    EXPECT_EQ(window->getPixelsSent(), 0);
    // This frame draws the cover again, into the canvas, and so sends nothing either.
    EXPECT_EQ(window->capture()->at(384, 683), kBlue);

    window->draw();
    const int band = window->getPixelsSent();
    EXPECT_GT(band, 0);
    EXPECT_LT(band, kPixels);
    window->draw();
    EXPECT_EQ(window->getPixelsSent(), band);

    cover->removeFromParent();
    runFrames(1);
    window->draw();
    EXPECT_EQ(window->getPixelsSent(), kPixels - 2 * band);
    expectRedAboveGreen(*window->capture());
}

// A few a frame, after frames that send no picture of their own, and so that the canvas stays as it was; the text then
// finds them all, as it pops in and at rest.
TEST_F(UploadTest, GlyphsAskedForAheadAreOnThePageBeforeTheirTextShows) {
    GlyphAtlas& atlas = engine.fonts.getAtlas();
    scene().add<Label>("A", kTitleFont, 60)->setPosition({600, 900});
    window->draw();
    Label ahead("Quillmere 0123456789", kTitleFont, 60);
    ahead.enableOutline(kBlue, 4);
    ahead.renderGlyphsAhead(0.5f);

    window->draw();
    const std::size_t afterOneFrame = atlas.getGlyphCount();
    window->draw();
    EXPECT_EQ(window->getDrawCalls(), 1);
    for (int frame = 0; frame < 100 && atlas.hasGlyphsAhead(); ++frame) window->draw();
    const std::size_t rendered = atlas.getGlyphCount();
    EXPECT_GT(afterOneFrame, 1u);
    EXPECT_LT(afterOneFrame, rendered);

    Label* shown = scene().add<Label>("Quillmere 0123456789", kTitleFont, 60);
    shown->enableOutline(kBlue, 4);
    shown->setPosition({384, 600});
    shown->setScale(0);
    shown->runAction(act::ease(Ease::kBackOut, act::scaleTo(0.4f, 0.5f)));
    for (int frame = 0; frame < 40; ++frame) {
        runFrames(1);
        window->draw();
    }
    EXPECT_EQ(atlas.getGlyphCount(), rendered);
}

// The loading screen sends the bands of many sheets, and renders the glyphs of the first level's texts beside them.
TEST_F(UploadTest, WhileAScreenHoldsUploadsOnEveryFrameGlyphsAskedAheadGoBesideTheBandsOfASheet) {
    GlyphAtlas& atlas = engine.fonts.getAtlas();
    scene().add<Label>("A", kTitleFont, 60)->setPosition({600, 900});
    settle();
    auto hold = engine.textures.holdUploadsOnEveryFrame();
    // The page of glyphs grows first.
    for (int frame = 0; frame < 5; ++frame) window->draw();
    const auto texture = tallDecodedAhead();
    ASSERT_TRUE(texture->isDecodedAhead());
    Label ahead("Quillmere", kTitleFont, 60);
    ahead.renderGlyphsAhead(1);
    const std::size_t before = atlas.getGlyphCount();

    for (int frame = 0; frame < 2; ++frame) {
        window->draw();
        EXPECT_GT(window->getPixelsSent(), 0) << frame;
    }
    EXPECT_GT(atlas.getGlyphCount(), before);
}

std::shared_ptr<const Bitmap> square(Color color) {
    auto pixels = std::make_shared<Bitmap>(64, 64);
    for (int y = 0; y < 64; ++y) std::fill_n(&pixels->at(0, y), 64, color);
    return pixels;
}

// A picture uploaded in a frame leaves the rest of the canvas as it was, unless it may have taken the place of one that
// went as that frame began: shapes are told apart by their texture's address.
TEST_F(UploadTest, AFrameThatUploadsAPictureDrawsAnewOnlyWhatChanged) {
    const auto red = engine.textures.addGenerated("red", [] { return square(kRed); });
    scene().add<Sprite>("red")->setPosition({100, 100});
    auto blue = engine.textures.addGenerated("blue", [] { return square(kBlue); });
    Sprite* replaced = scene().add<Sprite>("blue");
    replaced->setPosition({600, 1200});
    settle();

    const auto green = engine.textures.addGenerated("green", [] { return square(kGreen); });
    scene().add<Sprite>("green")->setPosition({400, 700});
    window->draw();
    // The ground under the new sprite, the sprite, and the canvas into the window: the others are not drawn again.
    EXPECT_EQ(window->getDrawCalls(), 3);

    // The same square in a new picture, in place of one that nothing holds any more: were the new one to get the
    // address of the old, the square would pass for unchanged, so the frame draws everything anew, straight into the
    // window.
    blue.reset();
    replaced->removeFromParent();
    runFrames(1);
    engine.textures.removeUnusedTextures();
    const auto white = engine.textures.addGenerated("white", [] { return square(kWhite); });
    scene().add<Sprite>("white")->setPosition({600, 1200});
    window->draw();
    EXPECT_EQ(window->getDrawCalls(), 4);
    EXPECT_EQ(window->capture()->at(600, 1366 - 1200), kWhite);
}

// While frames go straight to the window, the canvas keeps an older scene, whose shapes name textures by address. A
// texture that goes meanwhile may lend its address to a new one, which would pass for the old: so the canvas is then
// drawn anew whole.
TEST_F(UploadTest, ATextureThatGoesWhileTheCanvasIsBehindHasItDrawnAnewWhole) {
    // A ground of a picture, which the whole drawn anew draws a screen of; one of a colour would be a clear.
    const auto ground = engine.textures.addGenerated("ground", [] { return square(kGround); });
    Sprite* picture = scene().add<Sprite>("ground");
    picture->setPosition({384, 683});
    picture->setScale(24);
    const auto red = engine.textures.addGenerated("red", [] { return square(kRed); });
    Sprite* sprite = scene().add<Sprite>("red");
    sprite->setPosition({100, 100});
    auto blue = engine.textures.addGenerated("blue", [] { return square(kBlue); });
    Sprite* gone = scene().add<Sprite>("blue");
    gone->setPosition({600, 1200});
    settle();
    ColorLayer* veil = scene().add<ColorLayer>(kBlack.withAlpha(100));
    veil->setContentSize({768, 1366});
    window->draw();

    veil->removeFromParent();
    gone->removeFromParent();
    blue.reset();
    runFrames(1);
    engine.textures.removeUnusedTextures();
    window->draw();
    sprite->setPosition({110, 100});
    const auto shot = window->capture();
    EXPECT_GE(window->getPixelsDrawn(), 768 * 1366);
    EXPECT_EQ(shot->at(600, 1366 - 1200), kGround);
}

// Letters new to the page on several of its shelves in one frame, as the page grows, and more of them after a part of
// that frame has been drawn, all go up before they are drawn.
TEST_F(UploadTest, GlyphsAddedInAFrameShowWhereverOnThePageTheyLie) {
    // So that the page is on the GPU already, and the next letters change it there.
    scene().add<Label>("A", kTitleFont, 60)->setPosition({600, 900});
    window->draw();
    scene().add<Label>("Wq", kTitleFont, 60)->setPosition({150, 1200});
    scene().add<Label>("Mj", kTitleFont, 140)->setPosition({450, 1200});
    // Translucent, so drawn through a layer, before which all that precedes it is drawn.
    scene().add<DrawNode>()->drawPolyline({{50, 600}, {700, 600}}, 9, kGreen.withAlpha(128));
    scene().add<Label>("Zx", kTitleFont, 100)->setPosition({300, 300});
    window->draw();
    // And two as high, which lie on one shelf of the page as it is now.
    scene().add<Label>("HE", kTitleFont, 60)->setPosition({600, 700});
    const auto shot = window->capture();

    struct Case {
        char letter;
        PixelRect box;
    };
    // From the top left of the screen.
    for (const auto& [letter, box] :
         {Case{'W', {105, 140, 50, 50}}, Case{'q', {152, 140, 42, 60}}, Case{'M', {375, 115, 95, 100}},
          Case{'j', {482, 105, 42, 135}}, Case{'Z', {245, 1030, 55, 70}}, Case{'x', {302, 1030, 52, 70}},
          Case{'H', {555, 640, 45, 60}}, Case{'E', {602, 640, 40, 60}}}) {
        int ink = 0;
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) ink += shot->at(x, y) == kWhite;
        }
        EXPECT_GT(ink, 300) << letter;
    }
}

}  // namespace
}  // namespace qm
