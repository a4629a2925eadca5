#include "player/save/SaveManager.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

class WonLevelKillTest : public LevelTest {
protected:
    static int newestLevel() { return SaveManager::getInstance().getNewestSection().sectionID; }
};

TEST_F(WonLevelKillTest, AKillAtTheEndOfTheWinsFrameFindsTheLevelWon) {
    enterLevel(100101);
    wait(1.5);  // An unlock effect may hold the wheel.
    findAllWords();
    // The frame that takes the next level into the save, and then nothing more: not even the next frame.
    for (int frame = 0; frame < 300 && newestLevel() != 100102; ++frame) wait(1.0 / 60);
    ASSERT_EQ(newestLevel(), 100102);
    kill();
    startAtHome();
    EXPECT_EQ(newestLevel(), 100102);
}

}  // namespace
}  // namespace qm
