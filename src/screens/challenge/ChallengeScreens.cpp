/*
 * Registers the challenge dialogs and the calendar in the screen table, each under the name that
 * opens it, and turns a challenge level's row into the answer area that plays it. The choice rests
 * on which of two columns the row fills.
 */
#include "screens/challenge/ChallengeScreens.h"

#include "screens/Features.h"
#include "screens/challenge/AchievementDialog.h"
#include "screens/challenge/AnswerPrinceNode.h"
#include "screens/challenge/CalendarLayer.h"
#include "screens/challenge/ContinuePlayDialog.h"
#include "screens/challenge/HowToPlayInCalendarDialog.h"
#include "screens/challenge/WinChallengeDialog.h"
#include "screens/challenge/lists/AnswerChallengeLetterLimitedNode.h"
#include "screens/challenge/lists/AnswerChallengeNode.h"
#include "ui/ScreenTable.h"

namespace qm {

void addChallengeScreens(ScreenTable& screens) {
    screens.add<AchievementDialog>("AchievementDialog");
    screens.add<CalendarLayer>("CalendarLayer");
    screens.add<ContinuePlayDialog>("ContinuePlayDialog");
    screens.add<HowToPlayInCalendarDialog>("HowToPlayInCalendarDialog");
    screens.add<WinChallengeDialog>("WinChallengeDialog");
}

std::unique_ptr<AnswerArea> createChallengeArea(const SectionRow& level) {
    // The limited letters are asked about first, so a row that fills both columns gets the
    // letter-limited list.
    if (!level.LimitedLettersPos.empty()) return Node::create<AnswerChallengeLetterLimitedNode>();
    if (!level.StarsReward.empty()) return Node::create<AnswerChallengeNode>();
    return Node::create<AnswerPrinceNode>();
}

}  // namespace qm
