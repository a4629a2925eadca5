#include <utility>

#include "engine/gfx/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "screens/play/hud/PraiseNode.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

using Praise = LevelTest;

int praisesOnShow() {
    int onShow = 0;
    for (SceneNode* child : currentHud()->getChildren())
        onShow += dynamic_cast<PraiseNode*>(child) && child->isVisible();
    return onShow;
}

// A missing picture is a fault, and a missing finish event would keep the level from ever clearing. Praises that
// overlap each call back; those that are done are shown again rather than built anew, one of each kind at most.
TEST_F(Praise, EachKindCallsBackOnceAndComesAgainInEveryLanguage) {
    enterLevel(100102);
    const std::size_t children = currentHud()->getChildrenCount();
    int calls = 0;
    for (const char* flag : {"FR", "GE", "EN"}) {
        SaveManager::getInstance()._strLanguageLibTypeFlag = flag;
        for (int run = 2; run <= 7; ++run) currentHud()->showFloatNode(run, [&calls] { ++calls; });
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(praisesOnShow(), 18);
    wait(3);
    EXPECT_EQ(calls, 18);
    EXPECT_EQ(praisesOnShow(), 0);
    EXPECT_EQ(currentHud()->getChildrenCount(), children + 5);

    for (const char* flag : {"GE", "EN"}) {
        SaveManager::getInstance()._strLanguageLibTypeFlag = flag;
        for (int run = 2; run <= 6; ++run) {
            currentHud()->showFloatNode(run, [&calls] { ++calls; });
            EXPECT_EQ(praisesOnShow(), 1);
            wait(3);
        }
    }
    EXPECT_EQ(calls, 28);
    EXPECT_EQ(praisesOnShow(), 0);
    EXPECT_EQ(currentHud()->getChildrenCount(), children + 5);
}

// A praise is drawn on the frame of its word, too late to decode its sheet or to make it on the GPU: so the sheets are
// loaded with the game, and held for good.
TEST_F(Praise, EverySheetIsHeldFromTheStart) {
    enterLevel(100102);
    for (const char* praise : {"FloatWellDone", "FloatGreat", "FloatAmazing", "FloatUnbelievable", "FloatExcellent"}) {
        const std::string file = FileUtils::getInstance().fullPathFor(std::string(praise) + "NodeViewRes1.png");
        const std::weak_ptr<Texture> sheet = TextureCache::getInstance().addImage(file);
        TextureCache::getInstance().removeUnusedTextures();
        EXPECT_FALSE(sheet.expired()) << praise;
    }
}

// Neither hides nor takes the place of the other, not even one of the same kind that is still playing.
TEST_F(Praise, TwoInQuickSuccessionBothPlayAndCallBackOnce) {
    enterLevel(100102);
    const std::size_t children = currentHud()->getChildrenCount();
    int first = 0, second = 0;
    currentHud()->showFloatNode(2, [&first] { ++first; });
    wait(0.3);
    currentHud()->showFloatNode(2, [&second] { ++second; });
    EXPECT_EQ(praisesOnShow(), 2);
    wait(3);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 1));
    EXPECT_EQ(praisesOnShow(), 0);
    EXPECT_EQ(currentHud()->getChildrenCount(), children + 1);

    // The kept one, shown again, lies over one that still plays.
    currentHud()->showFloatNode(3);
    wait(0.3);
    currentHud()->showFloatNode(2);
    EXPECT_EQ(praisesOnShow(), 2);
    EXPECT_TRUE(dynamic_cast<FloatWellDoneNode*>(currentHud()->getChildren().back()));

    // Grid words found one after the other: the second and the third are praised at once, and the level waits for both.
    enterLevel(100105);
    wait(4);
    for (const std::string& word : wordsLeft()) swipe(word);
    EXPECT_EQ(praisesOnShow(), 2);
    waitFor("GameWinDialog");
    EXPECT_EQ(praisesOnShow(), 0);
}

}  // namespace
}  // namespace qm
