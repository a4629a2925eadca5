#pragma once

#include "flow/GamingManager.h"
#include "support/game/GameTest.h"

namespace qm {

/// A GameTest that plays levels.
class LevelTest : public GameTest {
protected:
    /// Enters a normal level, from a game that is started first if need be, and waits until the curtain is open. It
    /// costs no energy. A level beyond the newest becomes the newest.
    void enterLevel(int sectionID);
    void enterLevel(const LevelIDs& ids);
    /// Waits for a level that has been requested some other way.
    void waitForLevel();

    /// The "level" of `state`.
    Value level() { return state()["level"]; }
    std::vector<std::string> wordsLeft() { return textsOf(level()["left"]); }
    std::vector<std::string> extraWordsLeft() { return textsOf(level()["extra"]); }
    /// How many cells are "hide", "hint" or "show".
    int countCells(const std::string& cellState);

    /// Swipes a word and lets its letters turn.
    void playWord(const std::string& word);
    /// Swipes every word that is left. The level's end is still to come.
    void findAllWords();
    /// The same, and waits for the result screen to open.
    void solveLevel(const std::string& resultScreen = "GameWinDialog");

    /// One frame with a touch: "began", "moved", "ended" or "cancelled".
    void touch(const char* phase, Vec2 at) { run("touch", {{"phase", phase}, {"x", at.x}, {"y", at.y}}); }

    static std::vector<std::string> textsOf(const Value& list);
};

}  // namespace qm
