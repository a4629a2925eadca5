/*
 * Collects extra words and answers refused ones with a sound or a notice. Work in progress is
 * counted through hold, which raises a counter and hands out the callback that lowers it. An extra
 * word is marked as found at once, but goes through storeExtraWord only when its particles land.
 */
#include "screens/play/answer/WordArea.h"

#include "data/Language.h"
#include "host/HelpFunc.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "ui/Effects.h"

namespace qm {

// Needs a current section, which is dereferenced here.
WordArea::WordArea(std::string name) : AnswerArea(std::move(name)), _tSection(*currentSection()) {}

bool WordArea::isCurrent() const { return currentAnswerArea() == this; }

std::function<void()> WordArea::hold(int& counter) {
    ++counter;
    // The counter is kept by reference and must outlive the callback. Two holds that overlap take
    // it from 0 to 2, and it is 0 again when both have released.
    return bind([&counter] { --counter; });
}

void WordArea::holdForReveal(float seconds) { runAction(act::after(seconds, hold(_nWordsAnimatingCounterRef))); }

void WordArea::loadExtraWords() {
    SaveManager& save = SaveManager::getInstance();
    _tExtraWords = {section().ExtraWords, save._tCurSectionExtraWordsIndexes.indexes};
    save.saveCurSectionExtraWordsRemainIndexes(section(), _tExtraWords.indexes());
}

void WordArea::collectExtraWord(const std::string& word) {
    SaveManager& save = SaveManager::getInstance();
    _tExtraWords.markFound(word);
    save._tCurSectionExtraWordsIndexes.indexes = _tExtraWords.indexes();

    auto land = bind([this, word, release = hold(_nAniCounterRef)] {
        // Comes first, so the counter falls even when another area has taken over and the word is
        // not stored.
        release();
        if (isCurrent()) storeExtraWord(word);
    });
    if (DesktopUILayer* hud = currentHud()) {
        hud->showFlyParticles("ParticleExtraWordFly.plist", currentBoard()->getPreviewNodePosOnScreen(),
                              hud->getExtraWordButtonPosOnScreen(), land);
    } else {
        // Without a HUD nothing flies, and the word lands now.
        land();
    }

    playSound(strSoundExtraWord);
    save.saveWordsTryNumAdd();
    host().trackExtraWord(section().ID, 1);
    postLogSingle(logRecord(kType::kProtoHead::ExtraWord, {section().ID, word}));
}

void WordArea::storeExtraWord(const std::string& word) {
    SaveManager& save = SaveManager::getInstance();
    save.saveCurExtraAddCollect();
    save.saveCurSectionExtraWordsRemainIndexes(section(), _tExtraWords.indexes());
    if (DesktopUILayer* hud = currentHud()) {
        hud->showExtraPreview(word);
        hud->checkAndShowExtraWordsButtonEffect();
    }
}

void WordArea::refuseWord(Verdict verdict) {
    NoticeManager& notices = NoticeManager::getInstance();
    if (resultOf(verdict) == CheckResult::kError) _nComboCorrectNum = 0;

    // A verdict outside these branches passes without sound or notice.
    if (verdict == Verdict::kUnknown) {
        playSound(strSoundError);
    } else if (verdict == Verdict::kLengthMisfit) {
        notices.showStaticNotice(lengthNotice());
    } else if (verdict == Verdict::kFoundBefore || verdict == Verdict::kExtraFoundBefore) {
        notices.showStaticNotice(lang("LANG_WORD_HAS_ALREADY_FOUND"));
    }
}

std::string WordArea::lengthNotice() const { return lang("LANG_WORD_LENGTH_NOT_MATCH"); }

void WordArea::showPraise() {
    // hold is called only if there is a HUD; otherwise nothing would lower the counter again.
    if (DesktopUILayer* hud = currentHud()) hud->showFloatNode(_nComboCorrectNum, hold(_nAniCounterRef));
}

}  // namespace qm
