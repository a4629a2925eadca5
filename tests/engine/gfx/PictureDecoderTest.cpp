/*
 * Checks that pictures decoded ahead match those read on demand, and that colours are multiplied
 * by alpha where a file has it. For a texture, prefetch begins the work, isDecodingAhead tells
 * whether pixels are held or on their way, and takePixels hands them over; removing a sheet lets
 * go of them as well. The last test drives the decoder directly, with pending pictures that
 * outlive it.
 */
#include <SDL_image.h>

#include "engine/gfx/PictureDecoder.h"
#include "engine/gfx/TextureCache.h"
#include "support/Faults.h"
#include "support/Pictures.h"

namespace qm {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr Color kClear{0, 0, 0, 0};

/// Four pixels in a row: two red, two green, in the surface's own format. The green is clear in a palette and
/// translucent in a format with alpha.
Surface fourPixels(Uint32 format) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, format), SDL_FreeSurface);
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
        const SDL_Color colours[] = {{255, 0, 0, 255}, {0, 255, 0, 0}};
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
        // An indexed surface holds palette indices rather than colours, here one byte a pixel, so
        // they are written directly: 0, 0, 1, 1.
        for (int x = 0; x < 4; ++x) static_cast<Uint8*>(surface->pixels)[x] = x < 2 ? 0 : 1;
        return surface;
    }
    // Green fills the whole row before red covers its left half; the other way round no red would
    // remain. In a format without alpha SDL_MapRGBA drops the 128, and the green is opaque.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 255, 0, 128));
    const SDL_Rect left{0, 0, 2, 1};
    SDL_FillRect(surface.get(), &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    return surface;
}

class PictureDecoderTest : public PictureTest {
protected:
    // The SDL_image calls and Bitmap::load get a full path, while writePicture and addImage take
    // the bare name. Nothing is put between the two parts, so folder.path() must end in a
    // separator.
    std::string path(const std::string& name) const { return folder.path() + name; }
};

TEST_F(PictureDecoderTest, OnlyPicturesWithAlphaAreMultipliedByIt) {
    ASSERT_EQ(IMG_SavePNG(fourPixels(SDL_PIXELFORMAT_INDEX8).get(), path("keyed.png").c_str()), 0);
    ASSERT_EQ(IMG_SavePNG(fourPixels(SDL_PIXELFORMAT_RGB24).get(), path("opaque.png").c_str()), 0);
    ASSERT_EQ(IMG_SavePNG(fourPixels(SDL_PIXELFORMAT_RGBA32).get(), path("translucent.png").c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(fourPixels(SDL_PIXELFORMAT_RGB24).get(), path("opaque.jpg").c_str(), 100), 0);

    struct Case {
        const char* file;
        Color right;
    };
    // Green 255 at alpha 128 becomes 255 * 128 / 255 = 128, and at alpha 0 nothing of it is left.
    for (const auto& [file, right] : {Case{"keyed.png", kClear}, Case{"opaque.png", kGreen},
                                      Case{"translucent.png", {0, 128, 0, 128}}, Case{"opaque.jpg", kGreen}}) {
        const auto pixels = Bitmap::load(path(file));
        ASSERT_TRUE(pixels) << file;
        const Color found = pixels->at(3, 0);
        // A JPEG is near, not exact.
        EXPECT_LE(std::abs(found.r - right.r) + std::abs(found.g - right.g) + std::abs(found.b - right.b), 6) << file;
        EXPECT_EQ(found.a, right.a) << file;
        EXPECT_EQ(pixels->at(0, 0).a, 255) << file;
    }
}

TEST_F(PictureDecoderTest, PicturesDecodedAheadAreThoseOfTheFileAndHeldUntilTaken) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 6; ++i) {
        const std::string name = std::to_string(i) + ".png";
        // Widths of 40 to 45 and blue from 0 to 200 tell the six pictures apart, so one handed out
        // for another would show. From x 43 on, red passes 255 and wraps: 258 becomes 2.
        writePicture(name, 40 + i, 30, [i](int x, int y) {
            const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
            return Color{channel(x * 6), channel(y * 8), channel(i * 40), channel(x < 20 ? 255 : 100)};
        });
        textures.push_back(engine.textures.addImage(name));
        textures.back()->prefetch();
        EXPECT_TRUE(textures.back()->isDecodingAhead());
    }
    // Taken against the order in which they were asked, as the first frame of a screen may draw them.
    for (int i = 5; i >= 0; --i) {
        const auto ahead = textures[i]->takePixels();
        const auto now = textures[i]->readPixels();
        ASSERT_TRUE(ahead && now);
        ASSERT_EQ(ahead->width(), now->width());
        for (int x = 0; x < now->width(); ++x) EXPECT_EQ(ahead->at(x, 29), now->at(x, 29)) << i << " " << x;
        // The renderer keeps what it took: nothing is decoded again, nor held twice.
        textures[i]->prefetch();
        EXPECT_FALSE(textures[i]->isDecodingAhead());
    }
}

TEST_F(PictureDecoderTest, ADamagedPictureDecodedAheadIsReportedAsOnTheFrame) {
    writePicture("whole.png", 64, 64, kRed);
    const auto bytes = readPictureFile(path("whole.png"));
    ASSERT_TRUE(bytes);
    write("cut.png", bytes->substr(0, bytes->size() / 2));
    const auto texture = engine.textures.addImage("cut.png");
    ASSERT_TRUE(texture);
    texture->prefetch();

    // Collecting starts after prefetch, as the fault is due when the pixels are taken, and only
    // once.
    ExpectedFaults faults;
    EXPECT_FALSE(texture->takePixels());
    ASSERT_EQ(faults.lines.size(), 1u);
    EXPECT_THAT(faults.lines[0], testing::HasSubstr("cut.png\" cannot be read"));
}

TEST_F(PictureDecoderTest, ASheetLetGoBeforeItIsDrawnLetsGoOfItsPixels) {
    writePicture("a.png", 64, 64, kRed);
    writeSheet("a", "frame", "{{0,0},{20,20}}");
    engine.spriteFrames.prefetch("a.plist");
    engine.spriteFrames.addSpriteFramesWithFile("a.plist");
    // This pointer keeps the texture alive after its sheet is removed, so its state can still be
    // asked.
    const std::shared_ptr<Texture> texture = engine.spriteFrames.getSpriteFrame("frame").texture;
    EXPECT_TRUE(texture->isDecodingAhead());
    engine.spriteFrames.removeSpriteFramesFromFile("a.plist");
    EXPECT_FALSE(texture->isDecodingAhead());
    // Drawn after all, it is decoded then.
    EXPECT_TRUE(texture->takePixels());
}

TEST(PictureDecoderAlone, PicturesNotBegunAreDecodedByWhoeverTakesThem) {
    TempDir folder;
    Bitmap red(8, 8);
    red.at(0, 0) = kRed;
    ASSERT_TRUE(red.savePng(folder.path() + "red.png"));
    const std::string bytes = *readPictureFile(folder.path() + "red.png");

    std::vector<std::shared_ptr<PendingPicture>> pending;
    {
        // The pictures asked of this decoder are not begun when it is destroyed at the closing
        // brace, so take() has to decode them itself.
        PictureDecoder idle(0);
        for (int i = 0; i < 3; ++i) pending.push_back(idle.decode(bytes));
    }
    {
        // Destroyed right after 20 requests, this decoder may have finished some and not others;
        // all 23 pictures must still yield their pixels.
        PictureDecoder busy(1);
        for (int i = 0; i < 20; ++i) pending.push_back(busy.decode(bytes));
    }
    for (const auto& picture : pending) {
        const auto pixels = picture->take();
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->at(0, 0), kRed);
    }
}

}  // namespace
}  // namespace qm
