/*
 * Celebrates a milestone in words found or levels passed, and lets the player share it. The type
 * and id from the arguments choose both the picture and the animation clips. The dialog stays
 * hidden for a short delay, then plays its opening clip, whose finish event starts the looping
 * one.
 */
#include "screens/challenge/AchievementDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/TableConstant.h"
#include "flow/SceneManager.h"
#include "player/save/SaveManager.h"
#include "screens/common/ShareRoute.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr float kEntranceDelay = 0.2f;
constexpr auto& kWordCounts = TableConstant::CONST_ACHIEVEMENT_WORDS_NUM_INFOS;
constexpr auto& kLevelCounts = TableConstant::CONST_ACHIEVEMENT_SECTIONS_NUM_INFOS;

}  // namespace

void AchievementDialog::initData(const Args& args) {
    _strType = args["type"].asText() == "section" ? "section" : "word";
    // Ids count from 1, and the tables are read at id minus 1. A missing id or 0 becomes 1, and
    // one past the end becomes the last.
    _nID = std::clamp(args["id"].asInt(1), 1, static_cast<int>(kWordCounts.size()));
    _funCallbackOnClose = args["callbackOnClose"].asCallback();
}

void AchievementDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonClose);
    csb()._pButtonShare->onClick([this] { onButtonShareClicked(); });
    // Set before any clip is played, so that the end of the opening clip is not missed.
    csb().timeline().setFrameEventCallFunc([this](const std::string& event) {
        if (eventHas(event, "finish")) csb().timeline().play(clipName("loop"), true);
    });
    // Held still and hidden until showMilestone has set the picture and starts the opening clip.
    csb().timeline().pause();
    playSound(strSoundOpenWindow);

    layout()->setVisible(false);
    performWithDelay(
        *layout(), [this] { showMilestone(); }, kEntranceDelay);
}

std::string AchievementDialog::clipName(const char* phase) const {
    // The type is part of the clip's name, so id 3 of the words opens with word_born_3.
    return fmt::format("{}_{}_{}", _strType, phase, _nID);
}

void AchievementDialog::showMilestone() {
    const bool isWord = _strType == "word";
    const std::string picture = isWord ? fmt::format("FIND_{}_WORDS", kWordCounts[_nID - 1])
                                       : fmt::format("PASS_{}_LEVELS", kLevelCounts[_nID - 1]);
    (isWord ? csb()._pSpriteWord : csb()._pSpriteSection)
        ->setSpriteFrame(fmt::format("AchievementDialogViewRes1/{}_{}.png", picture,
                                     SaveManager::getInstance()._strLanguageLibTypeFlag));
    layout()->setVisible(true);
    csb().timeline().play(clipName("born"));
}

void AchievementDialog::onButtonShareClicked() {
    // A press while the dialog is already closing must not open the share screen.
    if (isClosing()) return;
    csb()._pButtonShare->setEnabled(false);
    closeSelf();
    playSound(strSoundButton1);
    openShare(kType::kSession::kMain);
    // Dialogs outlive a session, and a result left over the share screen would go on with a level that is gone.
    if (SceneManager::getInstance().isSwitching()) UIManager::getInstance().removeAllDialogs();
}

}  // namespace qm
