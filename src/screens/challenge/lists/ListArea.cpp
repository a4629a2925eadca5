/*
 * Keeps three views of the level's words in step: the states in the WordList, the letter slots on
 * screen and the marks in the save. initLayout restores the states before it builds the slots, and
 * refreshLayout must run afterwards to place them. Typed words come in through checkAnswer. Hints
 * come in through hintCell, which passes a word on to checkAnswer once none of its letters is
 * hidden. The end is not announced by either path: update asks for it while this area is current.
 */
#include "screens/challenge/lists/ListArea.h"

#include <span>

#include "base/Log.h"
#include "engine/gfx/Sprite.h"
#include "player/save/SaveManager.h"
#include "screens/challenge/lists/ListLayout.h"
#include "screens/common/TopBar.h"
#include "screens/play/LetterEffect.h"
#include "screens/play/Play.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "ui/Effects.h"

namespace qm {
namespace {

constexpr float kHintDipScale = 0.8f;

SaveManager& save() { return SaveManager::getInstance(); }

/// The other challenge areas keep texts, or tables of another depth, under the same keys. Those are no marks.
bool isMarked(const Table& record, std::span<const int> path) {
    // Each call uses up one key, so the path {3, 2} tests whether record[3][2] is 1. The path must
    // hold at least one key.
    const Value& entry = record[path.front()];
    return path.size() > 1 ? isMarked(entry.asTable(), path.subspan(1)) : entry.asInt() == 1;
}

// Works from the inside out: for the path {2, 5}, entry 5 of the table under 2 becomes 1, and that
// table is then set under 2 again. Marks beside the path are kept, because each table is extended
// rather than built anew.
Table withMark(Table record, std::span<const int> path) {
    const int key = path.front();
    record.set(key, path.size() > 1 ? Value(withMark(record[key].asTable(), path.subspan(1))) : Value(1));
    return record;
}

}  // namespace

ListArea::ListArea(std::string name) : WordArea(std::move(name)), _tList(section().Answers) {}

// Set-up.

void ListArea::initLayout(SceneNode& panel, const char* slotLayoutFile) {
    touchListener().enabled = false;
    _nComboCorrectNum = save()._nCurChallengeSectionComboCorrectNum;
    // The states must be restored before addRow runs, since it shows each slot in the state it
    // finds. These two calls may go in either order: markFound overrides a hint, and hint leaves a
    // shown letter alone.
    showSavedWords();
    showSavedHintLetter();

    panel.setPosition(panel.getPosition() - Vec2{0, notchOffset()});
    _pNodeAnswersRoot = panel.add<SceneNode>();
    for (int word = 0; word < _tList.size(); ++word) addRow(word, slotLayoutFile);
}

ListArea::SavePath ListArea::hintPathOf(ListCell cell) const {
    SavePath path = savePathOf(cell.word);
    // Saved letter keys count from 1, so the first letter of a word lies under key 1 below the
    // word's own path.
    path.push_back(cell.letter + 1);
    return path;
}

void ListArea::showSavedWords() {
    for (int word = 0; word < _tList.size(); ++word) {
        if (isMarked(save()._tCurChallengeAnswersWords, savePathOf(word))) _tList.markFound(word);
    }
}

void ListArea::showSavedHintLetter() {
    for (int word = 0; word < _tList.size(); ++word) {
        for (const ListCell cell : _tList.cellsOf(word)) {
            if (isMarked(save()._tCurChallengeAnswersWordsLetterStates, hintPathOf(cell))) _tList.hint(cell);
        }
    }
}

void ListArea::addRow(int word, const char* slotLayoutFile) {
    // Rows are appended, so words must be added in the order 0, 1, 2 and so on for slotAt to find
    // them by index.
    std::vector<LetterSlot>& row = _tSlots.emplace_back();
    for (const ListCell cell : _tList.cellsOf(word)) {
        const LetterSlot& slot = row.emplace_back(*_pNodeAnswersRoot, _tList.letterAt(cell), slotLayoutFile);
        slot.slot->setName("cell_" + std::to_string(cell.letter) + "_" + std::to_string(word));
        slot.show(_tList.stateAt(cell));
        // The listener keeps the cell and not the slot, because the reference to the slot may go
        // stale when the row grows.
        slot.tapTarget->addTouchEventListener([this, cell](TouchPhase phase) { onTouchImageClicked(cell, phase); });
    }
}

void ListArea::refreshLayout(const std::vector<int>& words, float topRoom) {
    for (const auto& row : _tSlots) {
        for (const LetterSlot& slot : row) slot.slot->setVisible(false);
    }
    if (words.empty()) return;

    std::vector<int> lengths;
    for (const int word : words) lengths.push_back(_tList.lengthOf(word));
    // The cells share one layout file, so the width of the very first serves for all. It is the
    // unscaled width; the root's scale shrinks cells and distances together.
    const float cellWidth = slotAt({}).slotBg->getContentSize().width;
    const Size panel = _pNodeAnswersRoot->getParent()->getContentSize();
    const ListLayout rows = layOutList(lengths, cellWidth, panel, topRoom / 2);

    // Keeping room at the top moves the middle of what remains down by half of it: 100 points of
    // room put the root 50 below the panel's centre. layOutList was given the same drop and counts
    // on it.
    _pNodeAnswersRoot->setPosition(panel.center() - Vec2{0, topRoom / 2});
    _pNodeAnswersRoot->setScale(rows.scale);
    for (std::size_t place = 0; place < words.size(); ++place) {
        for (const ListCell cell : _tList.cellsOf(words[place])) {
            slotAt(cell).slot->setPosition(rows.starts[place] + Vec2{cell.letter * cellWidth, 0});
            slotAt(cell).slot->setVisible(true);
        }
    }
}

// Words and letters.

CheckResult ListArea::checkAnswer(const std::string& content, bool isHint) {
    if (!isCurrent()) return CheckResult::kIdle;
    const std::optional<int> word = _tList.indexOf(content);
    // A shown answer never reaches judge. A word completed by hints does, because hinted letters
    // are not in the shown state. judge may return kNewWord only for a word in the list, as its
    // index is used below.
    const Verdict verdict = word && _tList.isLettersAllShown(*word) ? Verdict::kFoundBefore : judge(content);

    if (verdict == Verdict::kNewWord) {
        revealWord(*word, isHint);
    } else if (verdict == Verdict::kNewExtra) {
        collectExtraWord(content);
    } else {
        refuseWord(verdict);
    }
    // Comes after the branches, so that revealWord has already had the save count the word.
    if (isNewWord(resultOf(verdict))) {
        _tEnd.checkWordMilestone();
        cclog("=====ACHIEVEMENT WORDS NUM = {}", save()._nWordsTryNum);
    }
    return resultOf(verdict);
}

void ListArea::revealWord(int word, bool isHint) {
    const float delay = isHint ? kCompletedWordDelay : 0;
    _tList.markFound(word);
    // The letters turn one after another: the third starts two gaps after the first. The list
    // itself is already up to date, so code that asks it meanwhile sees the word as found.
    for (const ListCell cell : _tList.cellsOf(word))
        slotAt(cell).playReveal(delay + cell.letter * kLetterGapSeconds, letterEffectFile());

    save().saveCurChallengeSectionAnswersWords(withMark(save()._tCurChallengeAnswersWords, savePathOf(word)));
    save().saveCurChallengeSectionComboCorrectNum(++_nComboCorrectNum);
    showPraise();
    onWordFound(word, delay);
    playSound(strSoundCorrect);
    save().saveWordsTryNumAdd();
}

void ListArea::hintCell(ListCell cell) {
    _tList.hint(cell);
    slotAt(cell).playHint(kHintDipScale);
    save().saveCurChallengeSectionAnswersWordsLetterStates(
        withMark(save()._tCurChallengeAnswersWordsLetterStates, hintPathOf(cell)));
    // A hinted letter no longer counts as hidden, so the last hint of a word submits it as an
    // answer. The flag delays the reveal, which leaves time for that hint to be seen.
    if (!_tList.hasHiddenLetter(cell.word)) checkAnswer(_tList.words()[cell.word], true);
}

void ListArea::showAllWords(const std::vector<std::string>& extraWords) const {
    cclog("---- Answer ----");
    for (const std::string& word : _tList.words()) cclog("{}", word);
    if (extraWords.empty()) return;
    cclog("-----Extra Word------");
    for (const std::string& word : extraWords) cclog("{}", word);
}

void ListArea::onTouchImageClicked(ListCell cell, TouchPhase phase) const {
    if (!isCurrent()) return;
    // Every phase of a touch counts as activity, but only the release is logged.
    if (DesktopUILayer* hud = currentHud()) hud->resetIdleTimers();
    currentBoard()->interruptGuide();
    if (phase == TouchPhase::kEnded) cclog("{}", tapLine(cell));
}

AnswerSnapshot ListArea::snapshot() const {
    // A word shown entirely by given letters is still listed as left, since that goes by the found
    // flag.
    AnswerSnapshot snapshot{.words = _tList.words(), .left = _tList.wordsLeft(), .extra = extraWords().left()};
    for (int word = 0; word < _tList.size(); ++word) {
        for (const ListCell cell : _tList.cellsOf(word)) {
            snapshot.cells.push_back({cell.letter, word, _tList.letterAt(cell), _tList.stateAt(cell),
                                      slotAt(cell).slot->getWorldPosition()});
        }
    }
    return snapshot;
}

// The level's end.

void ListArea::update(float dt) {
    WordArea::update(dt);
    if (isCurrent()) checkSectionClear();
}

void ListArea::checkSectionClear() {
    // All three conditions must hold in the same frame. If one fails, the next update asks again,
    // so nothing has to report that the animations are over.
    if (_tEnd.mayEnd() && isAllAnisOver() && isCleared()) _tEnd.advanceWin();
}

}  // namespace qm
