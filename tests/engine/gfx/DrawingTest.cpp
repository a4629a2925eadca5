#include <SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "engine/gfx/ClippingNode.h"
#include "engine/gfx/ColorLayer.h"
#include "engine/gfx/DrawNode.h"
#include "engine/gfx/Label.h"
#include "engine/gfx/NineSlice.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/ProgressTimer.h"
#include "engine/platform/Window.h"
#include "engine/widgets/Panel.h"
#include "support/Faults.h"
#include "support/Pictures.h"

namespace qm {
namespace {

constexpr Color kGround{100, 100, 100};
constexpr Color kClear{0, 0, 0, 0};

int differingPixels(const Bitmap& one, const Bitmap& other);

class DrawingTest : public PictureTest {
protected:
    void SetUp() override {
        scene().add<ColorLayer>(kGround);
        writePicture("red.png", 100, 100, kRed);
        writePicture("disc.png", 100, 100, [](int x, int y) {
            return Vec2(x, y).distanceTo({49.5f, 49.5f}) < 50 ? kWhite : kClear;
        });
        reopen();
    }

    void reopen() {
        window.reset();
        std::string error;
        window = Window::open({.headless = true}, error);
        ASSERT_TRUE(window) << error;
    }

    template <class T, class... A>
    T* place(Vec2 position, A&&... arguments) {
        T* node = scene().add<T>(std::forward<A>(arguments)...);
        node->setPosition(position);
        return node;
    }

    /// A nine-slice "card": a red border 16 pixels wide, of which 10 are corners, around a green middle.
    void addCardSheet() {
        writePicture("card.png", 60, 60, [](int x, int y) {
            return std::min({x, y, 59 - x, 59 - y}) < 16 ? kRed : kGreen;
        });
        writeSheet("card", "card", "{{0,0},{60,60}}", "{10,10,10,10}");
        engine.spriteFrames.addSpriteFramesWithFile("card.plist");
    }

    /// NAME.plist for NAME.png at one pixel a point, with a frame of the whole picture for each name, each with `key`
    /// holding the text beside the name, and `every` besides. Returns how many faults reading it gave.
    std::size_t writeFramesOf(const std::string& name, const std::string& box, const std::string& key,
                              std::span<const std::pair<const char*, std::string>> texts,
                              const std::string& every = "") {
        std::string frames;
        for (const auto& [frame, text] : texts) {
            frames += std::string("<key>") + frame + "</key><dict><key>frame</key><string>" + box + "</string><key>" +
                      key + "</key><string>" + text + "</string>" + every + "</dict>";
        }
        write(name + ".plist", "<plist><dict><key>frames</key><dict>" + frames +
                                   "</dict><key>metadata</key><dict><key>scale</key><real>1</real><key>" +
                                   "textureFileName</key><string>" + name + ".png</string></dict></dict></plist>");
        ExpectedFaults faults;
        engine.spriteFrames.addSpriteFramesWithFile(name + ".plist");
        return faults.lines.size();
    }

    /// Of a sprite of the scale: as it is, turned, flipped and stretched, faded, and additive.
    static std::vector<std::function<void(Sprite&)>> waysToDraw(float scale) {
        return {
            [=](Sprite& sprite) { sprite.setScale(scale); },
            [=](Sprite& sprite) {
                sprite.setScale(scale);
                sprite.setRotation(33);
            },
            [=](Sprite& sprite) {
                sprite.setFlippedX(true);
                sprite.setScale(scale * 1.1f, scale * -1.3f);
            },
            [=](Sprite& sprite) {
                sprite.setScale(scale);
                sprite.setOpacity(140);
            },
            [=](Sprite& sprite) {
                sprite.setScale(scale);
                sprite.setAdditive(true);
            },
        };
    }

    /// That each of the frames looks as the frame "whole" does, drawn each way at the scale, and that "tight" differs
    /// from it in more than `cut` pixels.
    void expectDrawnAsWhole(float scale, std::initializer_list<const char*> frames, int cut) {
        const auto ways = waysToDraw(scale);
        for (std::size_t way = 0; way < ways.size(); ++way) {
            const auto whole = shotWith("whole", ways[way]);
            for (const char* same : frames) {
                EXPECT_EQ(differingPixels(*whole, *shotWith(same, ways[way])), 0) << way << " " << same;
            }
            EXPECT_GT(differingPixels(*whole, *shotWith("tight", ways[way])), cut) << way;
        }
    }

    /// A shot of a window of its own, which draws all, of the scene with a sprite of the frame in the middle.
    std::unique_ptr<Bitmap> shotWith(const char* frame, const std::function<void(Sprite&)>& setUp) {
        auto* sprite = place<Sprite>({384, 600}, frame);
        setUp(*sprite);
        reopen();
        auto pixels = window->capture();
        sprite->removeFromParent();
        return pixels;
    }

    /// A panel over the whole screen that shows what it covers as a still.
    Panel* placeStillVeil(Color fill) {
        Panel* veil = place<Panel>({384, 0});
        veil->setAnchorPoint({0.5f, 0});
        veil->setContentSize({768, 1366});
        veil->setBackGroundColor(fill);
        veil->setStillBeneath(true);
        return veil;
    }

    void shoot() { shot = window->capture(); }
    /// Of the whole window as the last frame left it, bars around the viewport and all, from its top left.
    static Color windowPixel(int x, int y) {
        SDL_Renderer* device = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
        SDL_RenderSetViewport(device, nullptr);
        const SDL_Rect corner{x, y, 1, 1};
        Color pixel;
        SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        return pixel;
    }
    Color pixel(int x, int y) const { return shot->at(x, shot->height() - 1 - y); }

    testing::AssertionResult shows(int x, int y, Color wanted) const {
        const Color found = pixel(x, y);
        if (std::abs(found.r - wanted.r) + std::abs(found.g - wanted.g) + std::abs(found.b - wanted.b) <= 6) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "it shows " << +found.r << " " << +found.g << " " << +found.b;
    }

    /// The box around the pixels of exactly that colour.
    Rect inkOf(Color color) const {
        Vec2 low{9999, 9999}, high;
        for (int y = 0; y < shot->height(); ++y) {
            for (int x = 0; x < shot->width(); ++x) {
                if (pixel(x, y) != color) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), y + 1};
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Bitmap> shot;
};

TEST_F(DrawingTest, SpritesFlipBlendAndLeaveNoDarkFringe) {
    writePicture("half.png", 100, 100, [](int x, int) { return x < 50 ? kWhite : kClear; });
    place<Sprite>({100, 100}, "half.png")->setFlippedX(true);
    place<Sprite>({300, 100}, "red.png")->setOpacity(128);
    place<Sprite>({500, 100}, "red.png")->setAdditive(true);
    place<Sprite>({384, 800}, "half.png")->setScale(7);
    shoot();

    EXPECT_TRUE(shows(75, 100, kGround));
    EXPECT_TRUE(shows(125, 100, kWhite));
    EXPECT_TRUE(shows(300, 100, {178, 50, 50}));
    EXPECT_TRUE(shows(500, 100, {255, 100, 100}));
    for (int x = 376; x < 392; ++x) EXPECT_GE(pixel(x, 800).r, kGround.r) << x;
}

TEST_F(DrawingTest, NineSliceKeepsItsBorderAfterItsSheetAndWindowAreGone) {
    addCardSheet();
    place<NineSlice>({300, 300}, "card", Size{400, 200});
    shoot();
    engine.spriteFrames.removeSpriteFramesFromFile("card.plist");
    engine.textures.removeUnusedTextures();
    reopen();
    shoot();

    EXPECT_EQ(inkOf(kRed), (Rect{100, 200, 400, 200}));
    EXPECT_EQ(inkOf(kGreen), (Rect{108, 208, 384, 184}));
}

// The window's rows run the other way from the canvas's. Edges that lie exactly on rows of pixel centres, as those of a
// nine-slice half a pixel off the grid, must give those rows to the same part in both.
TEST_F(DrawingTest, AFrameStraightIntoTheWindowLooksAsOneDrawnThroughTheCanvas) {
    addCardSheet();
    place<NineSlice>({300.5f, 300.5f}, "card", Size{400, 200});
    // The first frame changes all of the screen, and the second draws it all again into the canvas.
    const auto straight = window->capture();
    const int calls = window->getDrawCalls();
    const auto throughCanvas = window->capture();
    EXPECT_EQ(window->getDrawCalls(), calls + 1);
    int differing = 0;
    for (int y = 0; y < straight->height(); ++y) {
        for (int x = 0; x < straight->width(); ++x) differing += straight->at(x, y) != throughCanvas->at(x, y);
    }
    EXPECT_EQ(differing, 0);
}

// Two changes apart are drawn anew in two areas of the canvas, in the draw calls of one, and whatever crosses them, as
// a translucent veil, is drawn only within them: so the frame looks as one drawn whole.
TEST_F(DrawingTest, ChangesApartAreDrawnInTheSameCallsAndLookAsAFrameDrawnWhole) {
    Sprite* first = place<Sprite>({100, 100}, "red.png");
    Sprite* second = place<Sprite>({600, 1200}, "red.png");
    ColorLayer* veil = place<ColorLayer>({0, 0}, kBlue.withAlpha(100));
    veil->setContentSize({768, 1366});
    place<Sprite>({384, 683}, "disc.png")->setScale(9);
    // The first frame goes straight to the window, the second into the canvas.
    shoot();
    shoot();
    first->setPosition({110, 100});
    second->setPosition({600, 1190});
    const auto changed = window->capture();
    // The ground, the sprites and the veil, and the canvas into the window.
    EXPECT_EQ(window->getDrawCalls(), 4);
    reopen();
    const auto whole = window->capture();
    int differing = 0;
    for (int y = 0; y < whole->height(); ++y) {
        for (int x = 0; x < whole->width(); ++x) {
            const Color a = whole->at(x, y), b = changed->at(x, y);
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A veil that comes and goes sends its frames straight to the window. The canvas never showed it, so the first frame
// after it draws anew only what changed since the canvas last drew: here where the sprite moved.
TEST_F(DrawingTest, AfterFramesStraightToTheWindowTheCanvasIsDrawnAnewOnlyWhereTheSceneChangedSinceIt) {
    Sprite* sprite = place<Sprite>({100, 100}, "red.png");
    shoot();
    shoot();
    ColorLayer* veil = place<ColorLayer>({0, 0}, kBlue.withAlpha(100));
    veil->setContentSize({768, 1366});
    shoot();
    veil->removeFromParent();
    shoot();
    sprite->setPosition({300, 100});
    shoot();
    // The ground where the sprite was and where it is, and the sprite, of a screen of a million pixels.
    EXPECT_LT(window->getPixelsDrawn(), 40'000);
    EXPECT_TRUE(shows(300, 100, kRed));
    EXPECT_TRUE(shows(100, 100, kGround));
    EXPECT_TRUE(shows(600, 1000, kGround));
}

TEST_F(DrawingTest, HugeColorLayerDimsTheScreenButNotItsChildren) {
    ColorLayer* veil = place<ColorLayer>({384, 683}, kBlack.withAlpha(128));
    veil->setAnchorPoint({0.5f, 0.5f});
    veil->setScale(999999);
    place<ColorLayer>({0, 0}, kBlack.withAlpha(0))->add<Sprite>("red.png");
    shoot();

    EXPECT_TRUE(shows(767, 1365, {50, 50, 50}));
    EXPECT_TRUE(shows(10, 10, kRed));
}

TEST_F(DrawingTest, ABlackVeilDarkensWhatLiesBeneathWithoutADrawOfItsOwn) {
    place<Sprite>({100, 100}, "red.png");
    DrawNode* line = scene().add<DrawNode>();
    ColorLayer* veil = place<ColorLayer>({384, 683}, kBlack.withAlpha(128));
    veil->setAnchorPoint({0.5f, 0.5f});
    veil->setScale(999999);
    veil->setVisible(false);
    place<Sprite>({300, 100}, "red.png");
    shoot();
    const int calls = window->getDrawCalls();
    veil->setVisible(true);
    shoot();
    EXPECT_EQ(window->getDrawCalls(), calls);
    EXPECT_TRUE(shows(100, 100, {127, 0, 0}));
    EXPECT_TRUE(shows(500, 100, {50, 50, 50}));
    EXPECT_TRUE(shows(300, 100, kRed));

    // A translucent line is drawn through a layer before the veil comes, so the veil is blended as ever.
    line->drawPolyline({{600, 500}, {700, 500}, {700, 600}}, 9, kGreen.withAlpha(128));
    shoot();
    EXPECT_TRUE(shows(650, 500, {25, 89, 25}));
    EXPECT_TRUE(shows(100, 100, {127, 0, 0}));
}

TEST_F(DrawingTest, AVeilThatAsksForItShowsWhatItCoversAsItWasWhenItCameUp) {
    Sprite* sprite = place<Sprite>({100, 100}, "red.png");
    Panel* veil = placeStillVeil(kBlack.withAlpha(128));
    shoot();
    EXPECT_TRUE(shows(100, 100, {127, 0, 0}));

    sprite->setPosition({300, 100});
    shoot();
    EXPECT_TRUE(shows(100, 100, {127, 0, 0}));
    EXPECT_TRUE(shows(300, 100, {50, 50, 50}));

    // A smaller veil, or none that asks, shows the scene as it is.
    for (const Size size : {Size{768, 1000}, Size{768, 1366}}) {
        veil->setContentSize(size);
        veil->setStillBeneath(size.height < 1366);
        shoot();
        EXPECT_TRUE(shows(100, 100, {50, 50, 50})) << size.height;
        EXPECT_TRUE(shows(300, 100, {127, 0, 0})) << size.height;
    }
    // Asked again after a scene without, it takes the scene as it is now.
    veil->setStillBeneath(true);
    sprite->setPosition({500, 100});
    shoot();
    EXPECT_TRUE(shows(500, 100, {127, 0, 0}));
}

// Its first frame shows the scene as the canvas holds it already, while the next may go straight to the window.
TEST_F(DrawingTest, AVeilThatFadesInTakesItsStillWhileItIsFadedOut) {
    Sprite* sprite = place<Sprite>({100, 100}, "red.png");
    shoot();
    Panel* veil = placeStillVeil(kBlack.withAlpha(128));
    veil->setOpacity(0);
    shoot();
    EXPECT_TRUE(shows(100, 100, kRed));

    sprite->setPosition({300, 100});
    veil->setOpacity(255);
    shoot();
    EXPECT_TRUE(shows(100, 100, {127, 0, 0}));
    EXPECT_TRUE(shows(300, 100, {50, 50, 50}));
}

TEST_F(DrawingTest, AStillThatWentLendsItsPictureToTheNext) {
    place<Sprite>({100, 100}, "red.png");
    Panel* veil = placeStillVeil(kBlack.withAlpha(128));
    shoot();
    const int made = window->getScreensMade();
    for (int round = 0; round < 3; ++round) {
        veil->setStillBeneath(false);
        shoot();
        veil->setStillBeneath(true);
        shoot();
        EXPECT_TRUE(shows(100, 100, {127, 0, 0}));
    }
    EXPECT_EQ(window->getScreensMade(), made);
}

TEST_F(DrawingTest, APanelWithoutAFillShowsWhatItCoversAsItWasWhenItFirstAsked) {
    Sprite* sprite = place<Sprite>({100, 100}, "red.png");
    placeStillVeil(kClear);
    shoot();
    sprite->setPosition({300, 100});
    shoot();
    EXPECT_TRUE(shows(100, 100, kRed));
    EXPECT_TRUE(shows(300, 100, kGround));
}

// The still starts from the canvas, so whatever the last frame drew over the veil must be drawn away.
TEST_F(DrawingTest, AStillKeepsNothingOfWhatTheFrameBeforeShowedAboveTheVeil) {
    place<Sprite>({100, 100}, "red.png");
    Panel* veil = placeStillVeil(kBlack.withAlpha(128));
    veil->setOpacity(0);
    Sprite* above = place<Sprite>({300, 100}, "red.png");
    shoot();

    veil->setOpacity(255);
    above->setPosition({500, 100});
    shoot();
    EXPECT_TRUE(shows(100, 100, {127, 0, 0}));
    EXPECT_TRUE(shows(300, 100, {50, 50, 50}));
    EXPECT_TRUE(shows(500, 100, kRed));
}

TEST_F(DrawingTest, AVeilInsideAClipDrawsWhatItCoversAnew) {
    Sprite* sprite = place<Sprite>({600, 100}, "red.png");
    Panel* veil = place<ClippingNode>({0, 0}, Rect{0, 0, 384, 1366})->add<Panel>();
    veil->setPosition({384, 0});
    veil->setAnchorPoint({0.5f, 0});
    veil->setContentSize({768, 1366});
    veil->setBackGroundColor(kBlack.withAlpha(128));
    veil->setStillBeneath(true);
    shoot();
    sprite->setPosition({650, 100});
    shoot();
    EXPECT_TRUE(shows(650, 100, kRed));
    EXPECT_TRUE(shows(300, 100, {50, 50, 50}));
}

TEST_F(DrawingTest, TranslucentStrokeIsEvenAndRound) {
    place<DrawNode>({0, 0})->drawPolyline({{100, 100}, {300, 100}, {200, 200}, {200, 50}}, 20, kRed.withAlpha(128));
    shoot();

    for (const int x : {83, 150, 200, 300}) EXPECT_TRUE(shows(x, 100, {178, 50, 50})) << x;
    EXPECT_TRUE(shows(83, 117, kGround));
}

// A curve is drawn as one outline where it bends smoothly, and with a round join where it turns sharply. Either way it
// covers what lies within its radius of the points, and nothing beyond.
TEST_F(DrawingTest, AStrokeCoversWhatLiesWithinItsRadiusAndNothingBeyond) {
    constexpr float kRadius = 11;
    const auto arc = [](Vec2 center, float radius, float from, float to, int steps) {
        std::vector<Vec2> points;
        for (int step = 0; step <= steps; ++step) {
            const float angle = toRadians(from + (to - from) * step / steps);
            points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        return points;
    };
    const std::vector<Vec2> strokes[] = {
        // As the line between two tiles.
        arc({300, -200}, 600, 70, 110, 10),
        // A right angle.
        {{100, 500}, {300, 500}, {300, 700}},
        // A curl tighter than the line is wide, whose inner side folds back.
        arc({550, 600}, 8, 0, 300, 30),
    };
    for (const auto& points : strokes) place<DrawNode>({0, 0})->drawPolyline(points, kRadius, kBlue);
    shoot();

    const auto distanceToStroke = [&](Vec2 point) {
        float nearest = 9999;
        for (const auto& points : strokes) {
            for (std::size_t i = 1; i < points.size(); ++i) {
                const Vec2 along = points[i] - points[i - 1];
                const Vec2 from = point - points[i - 1];
                const float share = std::clamp(
                    (from.x * along.x + from.y * along.y) / (along.x * along.x + along.y * along.y), 0.f, 1.f);
                nearest = std::min(nearest, point.distanceTo(points[i - 1] + along * share));
            }
        }
        return nearest;
    };
    int wrong = 0;
    for (int y = 350; y < 720; ++y) {
        for (int x = 0; x < shot->width(); ++x) {
            const float distance = distanceToStroke({x + 0.5f, y + 0.5f});
            const bool within = distance < kRadius - 1;
            const bool beyond = distance > kRadius + 1;
            if ((within && pixel(x, y) != kBlue) || (beyond && pixel(x, y) != kGround)) {
                if (++wrong <= 5) ADD_FAILURE() << "at " << x << " " << y << ", " << distance << " from the stroke";
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The triangles of a node's shapes are kept from frame to frame, but not past a change of its shapes or of its scale,
// whose edge would then fade over more than a pixel.
TEST_F(DrawingTest, AStrokeIsMadeAnewOnceItsShapesOrItsScaleChange) {
    DrawNode* node = place<DrawNode>({400, 400});
    node->drawDot({0, 0}, 20, kBlue);
    shoot();
    EXPECT_EQ(pixel(400, 400), kBlue);

    node->clear();
    node->drawDot({50, 0}, 20, kGreen);
    shoot();
    EXPECT_EQ(pixel(400, 400), kGround);
    EXPECT_EQ(pixel(450, 400), kGreen);

    node->setScale(4);
    shoot();
    // A pixel within the edge of a dot now 80 pixels wide.
    EXPECT_EQ(pixel(600 + 78, 400), kGreen);
}

TEST_F(DrawingTest, ClipsByNestedRectangles) {
    ClippingNode* outer = place<ClippingNode>({100, 100}, Rect{0, 0, 200, 200});
    outer->add<ClippingNode>(Rect{150, -50, 200, 100})->add<ColorLayer>(kGreen)->setPosition({-100, -100});
    shoot();
    EXPECT_EQ(inkOf(kGreen), (Rect{250, 100, 50, 50}));
}

TEST_F(DrawingTest, ClipsByStencil) {
    ClippingNode* clip = place<ClippingNode>({200, 200});
    clip->setStencil("disc.png")->setRotation(45);
    clip->add<ColorLayer>(kGreen)->setPosition({-200, -200});
    for (const bool inverted : {false, true}) {
        clip->setInverted(inverted);
        shoot();
        EXPECT_TRUE(shows(200, 230, inverted ? kGround : kGreen));
        for (const int offset : {40, 60, 300}) EXPECT_TRUE(shows(200 + offset, 240, inverted ? kGreen : kGround));
    }
}

TEST_F(DrawingTest, ProgressSweepsFromTheTop) {
    ProgressTimer* timer = place<ProgressTimer>({100, 100}, "red.png");
    timer->setPercentage(25);
    shoot();
    EXPECT_EQ(inkOf(kRed), (Rect{100, 100, 50, 50}));

    timer->setReverseDirection(true);
    timer->setPercentage(50);
    shoot();
    EXPECT_EQ(inkOf(kRed), (Rect{50, 50, 50, 100}));
}

TEST_F(DrawingTest, CapitalsAreCentredWithinAnEvenOutline) {
    Label* label = place<Label>({300, 300}, "H", kTitleFont, 100);
    label->enableOutline(kBlue, 6);
    shoot();

    const Rect letter = inkOf(kWhite), outline = inkOf(kBlue);
    EXPECT_LT(letter.center().distanceTo({300, 300}), 1.5f);
    EXPECT_LT(outline.center().distanceTo(letter.center()), 1.5f);
    EXPECT_NEAR(outline.height - letter.height, 12, 2);
}

TEST_F(DrawingTest, PopInRendersItsGlyphsOnce) {
    Label* label = place<Label>({300, 300}, "AB", kTitleFont, 80);
    label->setScale(0);
    label->runAction(act::ease(Ease::kBackOut, act::scaleTo(0.4f, 1)));
    for (int frame = 0; frame < 30; ++frame) {
        runFrames(1);
        window->draw();
    }
    // Each letter at its own size only, from the first frame on.
    EXPECT_EQ(engine.fonts.getAtlas().getGlyphCount(), 2u);
}

TEST_F(DrawingTest, BatchesAGridWithoutChangingWhatIsOnTop) {
    for (int cell = 0; cell < 49; ++cell) {
        Sprite* tile = place<Sprite>({60 + cell % 7 * 105, 60 + cell / 7 * 105}, "red.png");
        tile->add<Label>(std::string(1, static_cast<char>('A' + cell % 26)), kTitleFont, 60)->setPosition({50, 50});
    }
    place<Sprite>({-500, 0}, "disc.png");
    shoot();
    // The ground's clear, the tiles and the letters, straight into the window, since the frame draws all of it.
    EXPECT_EQ(window->getDrawCalls(), 3);

    place<Sprite>({384, 400}, "red.png")->setScale(7.6f, 8);
    shoot();
    EXPECT_LT(inkOf(kWhite).width, 0);

    place<Sprite>({384, 683}, "red.png")->setScale(14);
    shoot();
    EXPECT_EQ(window->getDrawCalls(), 1);
    // The canvas catches up with the window, and then goes into it as it is.
    shoot();
    EXPECT_EQ(window->getDrawCalls(), 2);
    shoot();
    EXPECT_EQ(window->getDrawCalls(), 1);
}

// A frame that changes much of the screen draws all of it straight into the window, which spares copying the canvas
// into it, and the next frame that changes less draws all into the canvas again first. A frame that changes less than
// that draws only the change, into the canvas.
TEST_F(DrawingTest, AFrameThatChangesMuchOfTheScreenGoesStraightToTheWindow) {
    place<Sprite>({100, 1300}, "disc.png");
    struct Case {
        float rows;
        bool straight;
    };
    // A band across the screen moves down by ten rows: its old and new rows together change 27 or 32 in a hundred of
    // the screen's pixels.
    for (const auto [rows, straight] : {Case{360, false}, Case{420, true}}) {
        SCOPED_TRACE(rows);
        Sprite* band = place<Sprite>({384, 400}, "red.png");
        band->setScale(7.68f, rows / 100);
        for (int frame = 0; frame < 3; ++frame) shoot();
        ASSERT_EQ(window->getDrawCalls(), 1);

        band->moveBy({0, -10});
        shoot();
        EXPECT_TRUE(shows(384, 400 - rows / 2 - 5, kRed));
        // Where the band was, though the window kept the clip of a part of the frame drawn straight into it.
        EXPECT_TRUE(shows(384, 400 + rows / 2 - 5, kGround));
        // Straight, the next frame draws again into the canvas the ground and the band where the band moved, but not
        // the disc, and then the canvas into the window.
        shoot();
        EXPECT_EQ(window->getDrawCalls(), straight ? 3 : 1);
        EXPECT_TRUE(shows(384, 400 - rows / 2 - 5, kRed));
        EXPECT_TRUE(shows(100, 1300, kWhite));
        band->removeFromParent();
    }
}

/// Every row from `first` to `last` of a picture whose rows `shade` paints, as a sheet tells them.
std::string rowsText(int first, int last, const std::function<Color(int)>& shade) {
    std::string rows;
    for (int y = first; y <= last; ++y) {
        const Color color = premultiplied(shade(y));
        rows += fmt::format("{{{},{},{},{},{}}}", y, color.r, color.g, color.b, color.a);
    }
    return "{" + rows + "}";
}

/// How many pixels of two shots differ by more than a step or two of a channel, as rounding may.
int differingPixels(const Bitmap& one, const Bitmap& other) {
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const Color a = one.at(x, y), b = other.at(x, y);
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        }
    }
    return differing;
}

// Where a nine-slice's middle hides what lies beneath, as its sheet tells, the shapes beneath lose those pixels, and
// the picture stays as it was. It does not, and so stays the same too, where the nine-slice is faded, turned, additive
// or stretched by insets of its own, which would stretch its translucent border into the middle.
TEST_F(DrawingTest, WhatANineSlicesOpaqueMiddleHidesIsNotDrawnAndTheLookStays) {
    writePicture("card.png", 60, 60, [](int x, int y) {
        return std::min({x, y, 59 - x, 59 - y}) < 16 ? kRed.withAlpha(100) : kGreen;
    });
    std::string frames;
    for (const char* name : {"opaque", "plain"}) {
        frames += std::string("<key>") + name + "</key><dict><key>frame</key><string>{{0,0},{60,60}}</string>" +
                  "<key>insets</key><string>{10,10,10,10}</string>" +
                  (name == std::string("opaque") ? "<key>opaqueMiddle</key><true/>" : "") + "</dict>";
    }
    write("card.plist", "<plist><dict><key>frames</key><dict>" + frames +
                            "</dict><key>metadata</key><dict><key>scale</key><real>2</real><key>textureFileName</key>" +
                            "<string>card.png</string></dict></dict></plist>");
    engine.spriteFrames.addSpriteFramesWithFile("card.plist");
    place<Sprite>({384, 600}, "disc.png")->setScale(5);
    place<Sprite>({300, 500}, "red.png")->setOpacity(150);
    scene().add<DrawNode>()->drawPolyline({{50, 300}, {700, 900}}, 30, kBlue.withAlpha(160));

    const std::function<void(NineSlice&)> ways[] = {
        [](NineSlice&) {},
        [](NineSlice& card) { card.setOpacity(128); },
        [](NineSlice& card) { card.setRotation(10); },
        [](NineSlice& card) { card.setAdditive(true); },
        [](NineSlice& card) {
            card.setInsets({4, 4, 4, 4});
        },
    };
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        std::unique_ptr<Bitmap> shots[2];
        for (int flagged = 0; flagged < 2; ++flagged) {
            auto* card = place<NineSlice>({384, 600}, flagged ? "opaque" : "plain", Size{440, 520});
            ways[way](*card);
            // A window of its own, which draws all: the two cards' shapes are the same.
            reopen();
            shots[flagged] = window->capture();
            card->removeFromParent();
        }
        EXPECT_EQ(differingPixels(*shots[0], *shots[1]), 0) << way;
    }
}

// A picture is drawn as the octagon that its sheet tells, which leaves out its empty corners and looks the same,
// scaled, turned, mirrored, faded or additive. An outline that cuts into it shows, unless the picture is drawn small,
// and then whole; one that is no convex polygon within its frame is a fault, and the whole frame is drawn.
TEST_F(DrawingTest, APictureIsDrawnAsItsOutlineAndLooksTheSame) {
    writePicture("badge.png", 100, 100, [](int x, int y) {
        const auto shade = static_cast<std::uint8_t>(x * 2);
        return Vec2(x, y).distanceTo({49.5f, 49.5f}) < 40 ? Color{shade, 80, 200, static_cast<std::uint8_t>(y + 100)}
                                                          : kClear;
    });
    const std::pair<const char*, std::string> outlines[] = {
        {"whole", ""},
        {"octagon", "{{93,32},{93,68},{68,93},{32,93},{7,68},{7,32},{32,7},{68,7}}"},
        {"tight", "{{70,30},{70,70},{30,70},{30,30}}"},
        {"hollow", "{{100,0},{100,100},{0,100},{50,50},{0,0}}"},
        {"outside", "{{120,0},{100,100},{0,100},{0,0}}"},
        {"star", "{{50,0},{79,90},{2,35},{98,35},{21,90}}"},
    };
    EXPECT_EQ(writeFramesOf("badge", "{{0,0},{100,100}}", "outline", outlines), 3u);
    place<Sprite>({300, 500}, "red.png")->setScale(3);

    expectDrawnAsWhole(4.5f, {"octagon", "hollow", "outside", "star"}, 10'000);
    const auto small = waysToDraw(0.6f).front();
    EXPECT_EQ(differingPixels(*shotWith("whole", small), *shotWith("tight", small)), 0);
}

// A star about a hub, as around rays from a picture's middle, is drawn as the triangles from the hub to its edges, once
// drawn large enough to be worth them, and looks as the whole picture does. A star that is none about its hub, or whose
// hub is no point, is a fault, and the picture is drawn without it.
TEST_F(DrawingTest, APictureIsDrawnAsTheStarAroundItsRaysAndLooksTheSame) {
    // Four rays of 24 degrees along the axes, fading out from the middle.
    const auto rays = [](int x, int y) {
        const Vec2 away = Vec2(x + 0.5f, y + 0.5f) - Vec2(50, 50);
        const float angle = std::abs(std::remainder(std::atan2(away.y, away.x), std::numbers::pi_v<float> / 2));
        const float length = away.distanceTo({});
        return angle < 12 * std::numbers::pi_v<float> / 180 && length < 48
                   ? Color{255, 210, 90, static_cast<std::uint8_t>(250 - length * 5)}
                   : kClear;
    };
    for (const char* name : {"rays.png", "rays2.png", "rays3.png", "rays4.png"}) writePicture(name, 100, 100, rays);
    // Round the hub: for each ray two corners beside its end, then one between it and the next, near the middle.
    // Folded, the first ray's end corners come the other way round, so that its triangle overlaps the next.
    const auto starOf = [](float reach, bool folded = false) {
        std::string corners;
        for (int ray = 0; ray < 4; ++ray) {
            const float side = folded && ray == 0 ? -16 : 16;
            for (const auto& [degrees, radius] : {std::pair{-side, reach}, {side, reach}, {45.f, 12.f}}) {
                const float angle = (ray * 90 + degrees) * std::numbers::pi_v<float> / 180;
                corners += fmt::format("{}{{{:.2f},{:.2f}}}", corners.empty() ? "" : ",", 50 + radius * std::cos(angle),
                                       50 + radius * std::sin(angle));
            }
        }
        return "{" + corners + "}";
    };
    const std::pair<const char*, std::string> stars[] = {{"whole", ""}, {"star", starOf(52)}, {"tight", starOf(40)}};
    const std::pair<const char*, std::string> offHub[] = {{"offHub", starOf(52)}};
    const std::pair<const char*, std::string> folded[] = {{"folded", starOf(52, true)}};
    const std::pair<const char*, std::string> noHub[] = {{"noHub", starOf(52)}};
    const auto hub = [](const char* point) { return fmt::format("<key>hub</key><string>{}</string>", point); };
    EXPECT_EQ(writeFramesOf("rays", "{{0,0},{100,100}}", "star", stars, hub("{50,50}")), 0u);
    EXPECT_EQ(writeFramesOf("rays2", "{{0,0},{100,100}}", "star", offHub, hub("{5,5}")), 1u);
    EXPECT_EQ(writeFramesOf("rays3", "{{0,0},{100,100}}", "star", noHub, hub("{50}")), 1u);
    EXPECT_EQ(writeFramesOf("rays4", "{{0,0},{100,100}}", "star", folded, hub("{50,50}")), 1u);

    expectDrawnAsWhole(6, {"star", "offHub", "noHub", "folded"}, 1'000);
}

// A picture each of whose rows is of one colour is drawn as a band of shades between the rows that its sheet tells,
// and looks as the picture does, stretched, turned, faded or additive. Rows that are no gradient of their frame are a
// fault, and the picture is drawn as it is.
TEST_F(DrawingTest, AGradientIsDrawnAsABandOfShadesAndLooksTheSame) {
    const auto shade = [](int y) {
        return Color{static_cast<std::uint8_t>(40 + y * 3), 90, static_cast<std::uint8_t>(220 - y * 2),
                     static_cast<std::uint8_t>(255 - y * 4)};
    };
    writePicture("sky.png", 6, 50, [&](int, int y) { return shade(y); });
    const std::pair<const char*, std::string> rows[] = {
        {"picture", ""},
        {"band", rowsText(0, 49, shade)},
        {"backwards", "{{10,40,90,220,255},{5,40,90,220,255}}"},
        {"unmultiplied", "{{0,40,90,220,100}}"},
        {"beyond", "{{0,40,90,220,255},{50,40,90,220,255}}"},
        {"green", "{{0,0,255,0,255}}"},
    };
    EXPECT_EQ(writeFramesOf("sky", "{{0,0},{6,50}}", "rows", rows), 3u);
    place<Sprite>({300, 500}, "red.png")->setScale(3);

    const std::function<void(Sprite&)> ways[] = {
        [](Sprite&) {},
        [](Sprite& sky) { sky.setRotation(20); },
        [](Sprite& sky) { sky.setOpacity(120); },
        [](Sprite& sky) { sky.setAdditive(true); },
    };
    const auto shot = [&](const char* frame, const std::function<void(Sprite&)>& way) {
        return shotWith(frame, [&](Sprite& sky) {
            sky.setScale(100, 9);
            way(sky);
        });
    };
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        const auto picture = shot("picture", ways[way]);
        // Turned, a pixel of the edge may fall the other way where a row of the band meets it, a 256th of a pixel off.
        EXPECT_LE(differingPixels(*picture, *shot("band", ways[way])), 2) << way;
        for (const char* same : {"backwards", "unmultiplied", "beyond"}) {
            EXPECT_EQ(differingPixels(*picture, *shot(same, ways[way])), 0) << way << " " << same;
        }
        EXPECT_GT(differingPixels(*picture, *shot("green", ways[way])), 10'000) << way;
    }

    // A band of one colour is one quad, whose edges fall on the pixels as the picture's do, however it is turned: a
    // long one of several would bend them by a 256th of a pixel at each joint.
    writePicture("blue.png", 6, 50, Color{40, 90, 220});
    const std::pair<const char*, std::string> plain[] = {{"blue", ""},
                                                         {"blue band", "{{0,40,90,220,255},{49,40,90,220,255}}"}};
    EXPECT_EQ(writeFramesOf("blue", "{{0,0},{6,50}}", "rows", plain), 0u);
    for (const float degrees : {1.f, 6.2f, 33.f}) {
        const auto turned = [&](Sprite& blue) {
            blue.setScale(1.5f, 13.7f);
            blue.setRotation(degrees);
        };
        EXPECT_EQ(differingPixels(*shotWith("blue", turned), *shotWith("blue band", turned)), 0) << degrees;
    }
    // Such a band hides what lies beneath it, unless faded, when it is blended as the picture is.
    const auto faded = [](Sprite& blue) {
        blue.setScale(3, 13.7f);
        blue.setOpacity(120);
    };
    EXPECT_EQ(differingPixels(*shotWith("blue", faded), *shotWith("blue band", faded)), 0);
}

// A nine-slice's middle whose rows its sheet tells is drawn as a band of shades through them, and the card looks as it
// does filtered: stretched, mirrored, faded or additive, over what its opaque middle hides. Squeezed to its borders,
// small, turned, or with insets of its own, its middle is filtered. Rows that do not reach across the middle are a
// fault, and it is filtered.
TEST_F(DrawingTest, ANineSlicesMiddleIsDrawnAsABandOfShadesAndLooksTheSame) {
    // Borders of 20 pixels; filtering reads the middle and a ring of a pixel around it, which are of one colour a row.
    const auto shade = [](int y) {
        return Color{static_cast<std::uint8_t>(250 - y * 3), static_cast<std::uint8_t>(100 + y * 2), 60};
    };
    writePicture("panel.png", 60, 60, [&](int x, int y) {
        const bool middle = std::min(x, y) >= 19 && std::max(x, y) <= 40;
        return middle ? shade(y) : kRed.withAlpha(static_cast<std::uint8_t>(100 + x * 2));
    });
    const std::pair<const char*, std::string> rows[] = {
        {"filtered", ""},
        {"banded", rowsText(19, 40, shade)},
        {"green", "{{19,0,255,0,255},{40,0,255,0,255}}"},
        {"short", "{{21,0,255,0,255},{40,0,255,0,255}}"},
        {"shy", "{{19,0,255,0,255},{39,0,255,0,255}}"},
    };
    EXPECT_EQ(writeFramesOf("panel", "{{0,0},{60,60}}", "middleRows", rows,
                            "<key>insets</key><string>{20,20,20,20}</string><key>opaqueMiddle</key><true/>"),
              2u);
    place<Sprite>({300, 500}, "red.png")->setScale(3);

    const std::function<void(NineSlice&)> ways[] = {
        [](NineSlice&) {},
        [](NineSlice& card) { card.setScale(-1.3f, 0.7f); },
        [](NineSlice& card) { card.setOpacity(128); },
        [](NineSlice& card) { card.setAdditive(true); },
        [](NineSlice& card) {
            card.setContentSize({30, 300});
        },
        [](NineSlice& card) {
            card.setContentSize({440, 520});
        },
        [](NineSlice& card) { card.setRotation(10); },
        [](NineSlice& card) {
            card.setInsets({4, 4, 4, 4});
        },
    };
    const auto shot = [&](const char* frame, const std::function<void(NineSlice&)>& way) {
        auto* card = place<NineSlice>({384, 600}, frame, Size{600, 700});
        way(*card);
        reopen();
        auto pixels = window->capture();
        card->removeFromParent();
        return pixels;
    };
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        const auto filtered = shot("filtered", ways[way]);
        for (const char* same : {"banded", "short", "shy"}) {
            EXPECT_EQ(differingPixels(*filtered, *shot(same, ways[way])), 0) << way << " " << same;
        }
        // Only where the band is drawn does it show its own colours.
        const int green = differingPixels(*filtered, *shot("green", ways[way]));
        EXPECT_EQ(green > 10'000, way < 4) << way << " " << green;
    }
}

// Pixels that the program keeps are looked through only once drawn large, and then cover what lies beneath as a
// file's do.
TEST_F(DrawingTest, APictureMadeByTheProgramCoversAsAFileDoes) {
    place<Sprite>({300, 300}, "disc.png");
    const auto made = engine.textures.addGenerated("made red", [] {
        auto pixels = std::make_shared<Bitmap>(100, 100);
        for (int y = 0; y < 100; ++y) std::fill_n(&pixels->at(0, y), 100, kRed);
        return std::shared_ptr<const Bitmap>(std::move(pixels));
    });
    place<Sprite>({384, 683}, "made red")->setScale(14);
    shoot();
    EXPECT_TRUE(shows(300, 300, kRed));
    // The cover alone, straight into the window.
    EXPECT_EQ(window->getDrawCalls(), 1);
}

// The first page is small and grows as it fills; the letters drawn before keep their look, and still share one batch
// with those drawn after.
TEST_F(DrawingTest, TheGlyphsPageGrowsUnderTheLettersDrawnFromIt) {
    Label* tall = place<Label>({200, 700}, "{", kTitleFont, 320);
    tall->enableOutline(kBlue, 14);
    shoot();
    const Rect first = inkOf(kBlue);
    ASSERT_GT(first.height, 256);

    std::vector<Label*> many;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        many.push_back(
            place<Label>({500, 300}, std::string(1, letter) + static_cast<char>(letter + 32), kTitleFont, 150));
    }
    shoot();
    for (std::size_t i = 1; i < many.size(); ++i) many[i]->removeFromParent();
    // Drawn whole.
    reopen();
    shoot();
    EXPECT_EQ(inkOf(kBlue), first);
    // The ground's clear and the letters, straight into the window.
    EXPECT_EQ(window->getDrawCalls(), 2);
}

// A ground of one colour over the whole viewport is a clear rather than a fill, but not where bars stand around the
// viewport, which a clear would colour too.
TEST_F(DrawingTest, AGroundOfOneColourIsAClearThatLeavesTheBarsBlack) {
    Sprite* big = place<Sprite>({384, 683}, "red.png");
    for (const bool letterboxed : {false, true}) {
        SCOPED_TRACE(letterboxed);
        // Half the window's width, so bars of 192 pixels stand at both sides.
        if (letterboxed) engine.director.setDesignResolutionSize({384, 1366}, ResolutionPolicy::kShowAll);
        // Each frame moves most of the screen, so it goes straight into the window.
        for (int frame = 0; frame < 3; ++frame) {
            big->setPosition({192 + frame * 4.f, 683});
            big->setScale(3 - frame * 0.2f);
            shoot();
            EXPECT_EQ(windowPixel(300, 10), kGround);
            EXPECT_EQ(windowPixel(760, 10), letterboxed ? kBlack : kGround);
        }
    }
}

// A veil that lets its still show through is not blended over it: the screen is cleared to the veil's own colour, as
// far as it hides the still, and the still is added, darkened by as much. So no screen of pixels is drawn for the veil,
// and the picture is the same.
TEST_F(DrawingTest, AVeilOverItsStillBlendsNoScreenOfItsOwn) {
    place<Sprite>({100, 100}, "red.png");
    placeStillVeil({40, 120, 220, 128});
    for (int frame = 0; frame < 2; ++frame) {
        shoot();
        EXPECT_TRUE(shows(100, 100, {147, 60, 110}));
        EXPECT_TRUE(shows(500, 100, {70, 110, 160}));
    }
    EXPECT_LT(window->getPixelsDrawn(), 768 * 1366 * 3 / 2);
}

TEST_F(DrawingTest, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingAll) {
    std::vector<Sprite*> discs;
    for (int i = 0; i < 7; ++i) discs.push_back(place<Sprite>({60 + i * 105, 100 + i * 170}, "disc.png"));
    Sprite* square = place<Sprite>({100, 120}, "red.png");
    square->setOpacity(200);
    DrawNode* line = scene().add<DrawNode>();
    ColorLayer* veil = place<ColorLayer>({384, 683}, kBlack.withAlpha(100));
    veil->setAnchorPoint({0.5f, 0.5f});
    veil->setScale(999999);
    veil->setVisible(false);
    const std::function<void()> changes[] = {
        [&] {
            for (Sprite* disc : discs) disc->moveBy({10.3f, -7.6f});
        },
        [&] { square->setLocalZOrder(-1); },
        [&] { square->setLocalZOrder(1); },
        [&] { discs[0]->setLocalZOrder(2); },
        [&] { discs[3]->removeFromParent(); },
        [&] { discs[4]->setColor(kGreen); },
        // A translucent line is drawn through a layer.
        [&] {
            line->drawPolyline({{50, 50}, {400, 900}, {700, 60}}, 9, kGreen.withAlpha(128));
        },
        [&] { line->setVisible(false); },
        // A black veil darkens what lies beneath it, which changes beneath it as ever.
        [&] { veil->setVisible(true); },
        [&] {
            discs[5]->moveBy({3, 4});
        },
        [&] { veil->setOpacity(160); },
        [&] { line->setVisible(true); },
    };
    for (const auto& change : changes) {
        shoot();
        change();
        const auto patched = window->capture();
        reopen();
        shoot();
        int wrong = 0;
        for (int y = 0; y < shot->height(); ++y) {
            for (int x = 0; x < shot->width(); ++x) wrong += patched->at(x, y) != shot->at(x, y);
        }
        EXPECT_EQ(wrong, 0) << "after change " << &change - changes;
    }
}

// What a later opaque picture hides is left undrawn, but only where it surely covers: an upright picture that replaces
// what lies below. The curtain's halves, drawn over a scene, leave it only in the gap between them.
TEST_F(DrawingTest, WhatShowsBeneathACoverIsWhatItDoesNotHide) {
    place<Sprite>({100, 100}, "disc.png");
    place<Sprite>({384, 683}, "disc.png");
    Sprite* cover = place<Sprite>({384, 683}, "red.png");
    struct Case {
        const char* what;
        std::function<void()> lay;
        Vec2 at;
        Color shown;
    };
    for (const auto& [what, lay, at, shown] : {
             Case{"turned", [&] { cover->setRotation(45), cover->setScale(9); }, {100, 100}, kWhite},
             Case{"translucent", [&] { cover->setRotation(0), cover->setOpacity(128); }, {384, 683}, {255, 127, 127}},
             Case{"halves",
                  [&] {
                      cover->setOpacity(255), cover->setScale(3.5f, 14), cover->setPositionX(184);
                      place<Sprite>({584, 683}, "red.png")->setScale(3.5f, 14);
                  },
                  {384, 683},
                  kWhite},
         }) {
        lay();
        for (const bool anew : {false, true}) {
            if (anew) reopen();
            shoot();
            EXPECT_TRUE(shows(at.x, at.y, shown)) << what << (anew ? " in a new window" : "");
            EXPECT_TRUE(shows(2, 2, kGround)) << what;
        }
    }
}

TEST_F(DrawingTest, ParticlesLeaveATrailOnlyInWorldSpace) {
    ParticleSystem* emitter =
        place<ParticleSystem>({100, 100}, ParticleConfig{.texture = "red.png", .duration = 0, .endColor = kWhite});
    runFrames(1);
    emitter->setPosition({400, 100});
    shoot();
    EXPECT_EQ(inkOf(kRed).center(), Vec2(100, 100));

    emitter->setWorldSpace(false);
    shoot();
    EXPECT_EQ(inkOf(kRed).center(), Vec2(400, 100));
}

TEST_F(DrawingTest, DownloadCutShortDrawsNothing) {
    write("cut.png", getFile(folder.path() + "red.png")->substr(0, 60));
    place<Sprite>({100, 100}, folder.path() + "cut.png");
    shoot();
    EXPECT_TRUE(shows(100, 100, kGround));

    ExpectedFaults faults;
    place<Sprite>({100, 100}, "cut.png");
    shoot();
    shoot();
    EXPECT_EQ(faults.lines.size(), 1u);
}

}  // namespace
}  // namespace qm
