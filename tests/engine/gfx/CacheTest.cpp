/*
 * Exercises the caches of sprite frames and textures with small pictures and sheets written on the
 * spot. Both sheets define a frame of the same name, which shows whose frame answers. Weak
 * pointers watch whether a texture outlives its last user in the reserve.
 */
#include "engine/gfx/Sprite.h"
#include "support/Faults.h"
#include "support/Pictures.h"

namespace qm {
namespace {

class CacheTest : public PictureTest {
protected:
    CacheTest() {
        writePicture("a.png", 64, 64, kRed);
        writePicture("b.png", 64, 64, kBlue);
        writeSheet("a", "shared", "{{2,2},{20,40}}");
        writeSheet("b", "shared", "{{0,0},{60,60}}");
    }

    SpriteFrameCache& frames = engine.spriteFrames;
};

TEST_F(CacheTest, LastSheetAnswersAndTheOtherSurvivesItsUnload) {
    frames.addSpriteFramesWithFile("a.plist");
    frames.addSpriteFramesWithFile("b.plist");
    // Content sizes are half the sheet's pixels: 60 by 60 gives 30 by 30, and sheet a's 20 by 40
    // gives 10 by 20.
    EXPECT_EQ(Sprite("shared").getContentSize(), Size(30, 30));
    frames.removeSpriteFramesFromFile("b.plist");
    EXPECT_EQ(Sprite("shared").getContentSize(), Size(10, 20));
    frames.removeSpriteFramesFromFile("a.plist");
    EXPECT_FALSE(frames.hasFrame("shared"));
}

TEST_F(CacheTest, ReserveKeepsARecentSheetButNotForever) {
    frames.addSpriteFramesWithFile("a.plist");
    // Weak, so that the test does not itself keep the texture alive.
    const std::weak_ptr<Texture> first = frames.getSpriteFrame("shared").texture;
    frames.removeSpriteFramesFromFile("a.plist");
    frames.addSpriteFramesWithFile("a.plist");
    EXPECT_EQ(frames.getSpriteFrame("shared").texture, first.lock());

    frames.removeSpriteFramesFromFile("a.plist");
    // Nobody holds these pictures, so they fill the reserve and push the first texture out.
    for (int i = 0; i < 50; ++i) {
        writePicture(std::to_string(i) + ".png", 1, 1, kRed);
        engine.textures.addImage(std::to_string(i) + ".png");
    }
    EXPECT_TRUE(first.expired());
}

TEST_F(CacheTest, SheetsThatOthersHoldTakeNoRoomInTheReserve) {
    const std::weak_ptr<Texture> first = engine.textures.addImage("a.png");
    std::vector<std::shared_ptr<Texture>> held;
    for (int i = 0; i < 50; ++i) {
        writePicture(std::to_string(i) + ".png", 1, 1, kRed);
        // Held here, unlike in the test above, so they must not displace the first texture, which
        // only the reserve keeps.
        held.push_back(engine.textures.addImage(std::to_string(i) + ".png"));
    }
    EXPECT_FALSE(first.expired());
}

TEST_F(CacheTest, OurBrokenFilesAreFaultsAndOutsideOnesAreNot) {
    write("page.png", "<html>not found</html>");
    writePicture("vast.png", 5000, 1, kRed);
    for (const char* name : {"page.png", "vast.png", "absent.png"}) {
        EXPECT_FALSE(Sprite(folder.path() + name).getSpriteFrame()) << name;
    }

    write("broken.plist", "<plist><dict>");
    // The frame would span 60 to 80 across a picture 64 pixels wide, so it must be refused.
    writeSheet("a", "beyond", "{{60,0},{20,20}}");
    ExpectedFaults faults;
    for (const char* sheet : {"absent.plist", "broken.plist", "a.plist"}) frames.addSpriteFramesWithFile(sheet);
    EXPECT_FALSE(Sprite("beyond").getSpriteFrame());
    EXPECT_EQ(faults.lines.size(), 4u);
}

}  // namespace
}  // namespace qm
