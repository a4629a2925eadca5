#pragma once

#include <algorithm>

#include "base/Dates.h"
#include "base/Lists.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "player/finance/FinanceManager.h"
#include "screens/play/Play.h"
#include "screens/play/answer/AnswerArea.h"
#include "support/game/LevelTest.h"

namespace qm {

/// Plays the daily challenge from its calendar. Today is Monday, 15 June 2026.
class ChallengeTest : public LevelTest {
protected:
    static constexpr char kCalendar[] = "CalendarLayer";
    static constexpr char kResult[] = "WinChallengeDialog";
    static constexpr char kOffer[] = "ContinuePlayDialog";
    static constexpr char kMilestone[] = "AchievementDialog";
    static constexpr char kLives[] = "_tChallengeLifeValue";

    ChallengeTest() { options.clock = toEpoch({2026, 6, 15, 12}); }

    void openCalendar() {
        startAtHome();
        run("session", {{"kind", "kCalendar"}});
        waitForCalendar();
    }

    void waitForCalendar() {
        waitFor(kCalendar);
        wait(1.5);
    }

    void play() {
        tap(kCalendar, "Button_play");
        waitForLevel();
    }

    /// A chain that was left today at the first level of a difficulty.
    void putChain(int difficulty, int lives = 3) {
        put({{"_tChallengeLastDate", "20260615"},
             {kLives, std::to_string(lives)},
             {"challengeChapterID", std::to_string(difficulty)},
             {"challengeSectionID", std::to_string(200001 + difficulty * 1000)},
             {"challengeHistoryResult", "{[20260615]=" + std::to_string(difficulty - 1) + "}"}});
    }

    void setCoins(int coins) { FinanceManager::getInstance().setValueByFinanceType(kType::kFinance::kCoin, coins); }

    /// Of a fitting length, and neither a word of the grid nor an extra word.
    std::string wrongWord() {
        const std::vector<std::string> words = textsOf(level()["words"]);
        std::string word = wordsLeft().front();
        while (contains(words, word) || contains(extraWordsLeft(), word)) std::ranges::next_permutation(word);
        return word;
    }

    void loseAllLives() {
        for (int lives = std::stoi(saved(kLives)); lives > 0; --lives) playWord(wrongWord());
    }

    /// Lets the result's entrance and its bar run to their end.
    void waitForResult() {
        waitFor(kResult);
        wait(2.5);
    }

    void tapResult() {
        tap(kResult, "Text_tip");
        wait(1.5);
    }

    SkeletonAnimation& prince() { return dynamic_cast<SkeletonAnimation&>(*currentAnswerArea()->find("prince")); }

    /// Once he has slid in. Cells touch, so the nearest two are a cell apart.
    void expectThePrinceCoversNoCell() {
        wait(1.6);
        const Vec2 at = prince().getWorldPosition();
        const Rect bounds = prince().getBounds();
        const Rect princeBox{at.x + bounds.x, at.y + bounds.y, bounds.width, bounds.height};
        std::vector<Vec2> centres;
        for (const Value& cell : level()["cells"].asTable().items())
            centres.push_back({cell["x"].asFloat(), cell["y"].asFloat()});
        float side = 1e9f;
        for (const Vec2 a : centres) {
            for (const Vec2 b : centres) {
                if (a.y == b.y && a.x != b.x) side = std::min(side, std::abs(a.x - b.x));
            }
        }
        for (const Vec2 centre : centres) {
            EXPECT_FALSE(Rect::around(centre, {side, side}).intersects(princeBox))
                << "level " << level()["id"].asInt() << ", the cell at " << centre.x << ", " << centre.y;
        }
    }

    void tapAt(Vec2 point) {
        touch("began", point);
        touch("ended", point);
    }
};

}  // namespace qm
