/*
 * Plays the star challenge. A found word fades in, joins the visible list and sends its stars to
 * the bar; they enter the player's balance only when they land. The level is cleared by comparing
 * that balance with the goal held in GamingManager, so the goal must be settled before the bar is
 * built. Stars still on their way are counted apart, so that closing can pay them.
 */
#include "screens/challenge/lists/AnswerChallengeNode.h"

#include <fmt/format.h>

#include "base/Strings.h"
#include "data/Language.h"
#include "flow/GamingManager.h"
#include "player/finance/FinanceManager.h"
#include "screens/challenge/lists/StarDisplays.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"

namespace qm {
namespace {

int starBalance() { return FinanceManager::getInstance().getCount(kType::kFinance::kStar); }

}  // namespace

void AnswerChallengeNode::initView(const Args&) {
    SceneNode& panel = *csb()._pPanelBg;
    initLayout(panel, kLetterSlotLayout);

    // The goal counts from the balance, which already holds the stars of an earlier visit. Those words cannot be found
    // again, so without this the rest might not be enough.
    int& goal = GamingManager::getInstance()._nMaxStarNum;
    for (int word = 0; word < list().size(); ++word) {
        // This writes through to the manager's goal, which isCleared reads. With a goal of 50, a
        // found word worth 8 brings it down to 42.
        if (list().isFound(word)) goal -= starsFor(word);
    }

    const Size size = panel.getContentSize();
    _pDisplayStarBarNode = panel.add<StarBar>(starBalance(), goal);
    _pDisplayStarBarNode->setPosition({size.width / 2, size.height});
    _pPointsTable = panel.addChild(createPointsTable(section().StarDisplayInfo, size));
    showBegunWords();
    showAllWords();
}

// Pays at once what has not landed. The amount is passed by value, so the count can go down to
// zero while it is being paid.
void AnswerChallengeNode::onClose() { payStars(_nStarsInFlight); }

void AnswerChallengeNode::update(float dt) {
    _pDisplayStarBarNode->refreshDisplayLoadingBarLight();
    ListArea::update(dt);
}

// Words and letters.

void AnswerChallengeNode::showBegunWords() {
    const std::vector<int> begun = list().begunWords();
    // The table of points gives way as soon as one word is begun, be it by a find or a hint.
    _pPointsTable->setVisible(begun.empty());
    refreshLayout(begun, StarBar::kHeight);
}

Verdict AnswerChallengeNode::judge(const std::string& word) const {
    // Found words count for the lengths too, so that the notice tells nothing about those that are left.
    return judgeWord(word, list().words(), list().words(), {}, JudgeOrder::kLengthFirst);
}

std::string AnswerChallengeNode::lengthNotice() const {
    return mstr(lang("LANG_WORD_LENGTH_NOT_MATCH_IN_CHALLENGE_MODE"),
                {{"str1", getCurLeftAnswersLettersNumMin(list().words())},
                 {"str2", getCurLeftAnswersLettersNumMax(list().words())}});
}

void AnswerChallengeNode::onWordFound(int word, float delay) {
    // Letters follow one another: the third starts two gaps after the first.
    for (const ListCell cell : list().cellsOf(word)) slotAt(cell).playFadeIn(delay + cell.letter * kLetterGapSeconds);
    showBegunWords();
    // Comes after the list is laid out, as the stars set off from where the word's slots now
    // stand.
    flyStars(word);
}

std::string AnswerChallengeNode::tapLine(ListCell cell) const {
    return fmt::format("StringIndex={} LetterIndex={} word={}", cell.word + 1, cell.letter + 1,
                       list().words()[cell.word]);
}

std::optional<std::string> AnswerChallengeNode::hintNextLetter() {
    const std::optional<ListCell> cell = list().nextHintByWord();
    if (!cell || !isCurrent()) return std::nullopt;
    hintCell(*cell);
    // The hinted letter may be the first of its word, which then has to join the visible list.
    showBegunWords();
    return list().letterAt(*cell);
}

// Stars.

bool AnswerChallengeNode::isCleared() const { return starBalance() >= GamingManager::getInstance()._nMaxStarNum; }

std::optional<Vec2> AnswerChallengeNode::getStarBarPosition() const { return _pDisplayStarBarNode->getWorldPosition(); }

int AnswerChallengeNode::starsFor(int word) const {
    const std::vector<int>& rewards = section().StarsReward;
    // A word past the end of the rewards, or with a negative one, earns nothing.
    return word < std::ssize(rewards) ? std::max(0, rewards[word]) : 0;
}

void AnswerChallengeNode::flyStars(int word) {
    const int stars = starsFor(word);
    // Counted before the flight starts, so that onClose knows of them from the first moment.
    _nStarsInFlight += stars;
    auto land = bind([this, stars, release = hold(_nAniCounterRef)] {
        // Paid before the hold on the animation counter is let go, so whatever waits for the
        // counter finds the new balance.
        payStars(stars);
        release();
    });

    DesktopUILayer* hud = currentHud();
    // With no display to fly to, the stars are paid on the spot.
    if (!hud) return land();
    const Vec2 first = slotAt({word, 0}).slot->getWorldPosition();
    const Vec2 last = slotAt({word, list().lengthOf(word) - 1}).slot->getWorldPosition();
    // They start midway between the word's first and last slots.
    hud->showFlyParticles("ParticleStarsFly.plist", (first + last) / 2, hud->getDisplayStarPosOnScreen(), land);
}

void AnswerChallengeNode::payStars(int stars) {
    if (stars == 0) return;
    _nStarsInFlight -= stars;
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kStar, stars);
    // Reads the balance again after the payment, so the bar shows the new total.
    _pDisplayStarBarNode->showStars(starBalance());
}

}  // namespace qm
