/*
 * Gets a game into a level and plays it by swiping the words that the game's own state reports as
 * left. Entering ends in waitForLevel(), so a test goes on only with the curtain open.
 * solveLevel() builds on findAllWords() and then waits for the result screen.
 */
#include "support/game/LevelTest.h"

#include <algorithm>

#include "data/levels/SectionId.h"
#include "flow/SceneManager.h"

namespace qm {

void LevelTest::enterLevel(int sectionID) {
    enterLevel(LevelIDs{kType::kMode::kNormal, chapterOfSection(sectionID), sectionID});
}

void LevelTest::enterLevel(const LevelIDs& ids) {
    // Opens the game first, so that the SceneManager asked on the next line is that of a running
    // game.
    driver();
    if (SceneManager::getInstance().getCurSession() == kType::kSession::kNone) startAtHome();
    run("session", {{"kind", "kGaming"}, {"args", ids.toArgs()}});
    waitForLevel();
}

void LevelTest::waitForLevel() {
    waitFor("DesktopLayer");
    // Up to 50 waits of 0.1 seconds, so the curtain has about 5 seconds to open.
    for (int tries = 0; tries < 50 && isOpen("TranslateLayer"); ++tries) wait(0.1);
    ASSERT_FALSE(isOpen("TranslateLayer")) << "the curtain stays closed";
}

int LevelTest::countCells(const std::string& cellState) {
    const std::vector<Value> cells = level()["cells"].asTable().items();
    return static_cast<int>(
        std::ranges::count(cells, cellState, [](const Value& cell) { return cell["state"].asText(); }));
}

void LevelTest::playWord(const std::string& word) {
    swipe(word);
    wait(1.5);
}

void LevelTest::findAllWords() {
    // The list is read afresh, because a word may complete those that cross it.
    for (auto left = wordsLeft(); !left.empty();) {
        // The last word is swiped without the wait of playWord(), so that the caller can still
        // watch the level end.
        left.size() > 1 ? playWord(left.front()) : swipe(left.front());
        const auto before = std::exchange(left, wordsLeft());
        if (countCells("hide") == 0) return;
        // Each round must shorten the list: with 3 words left, a swipe has to leave 2 or fewer.
        // This keeps a swipe that is not taken from looping for ever.
        ASSERT_LT(left.size(), before.size()) << before.front() << " was not taken; something covers the wheel";
    }
}

void LevelTest::solveLevel(const std::string& resultScreen) {
    findAllWords();
    waitFor(resultScreen);
}

std::vector<std::string> LevelTest::textsOf(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& item : list.asTable().items()) texts.push_back(item.asText());
    return texts;
}

}  // namespace qm
