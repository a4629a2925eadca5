#pragma once

#include <functional>
#include <string>

#include "screens/play/answer/AnswerArea.h"
#include "screens/play/answer/WordJudge.h"

namespace qm {

/// What every answer area does, whatever its shape: it keeps the combo and the extra words, answers a refused word,
/// and counts what the level's end must wait for.
class WordArea : public AnswerArea {
protected:
    /// Takes the level that GamingManager holds; there must be one.
    explicit WordArea(std::string name);

    const SectionRow& section() const { return _tSection; }
    /// False during the set-up, and from the moment the level is left. The area then stays on show for some frames,
    /// while GamingManager and the save turn to another level: whatever runs by itself or later must ask this first.
    bool isCurrent() const;

    /// Raises one of the counters, and answers the callback that lowers it again.
    std::function<void()> hold(int& counter);
    /// Holds the level's end for a reveal that takes so long.
    void holdForReveal(float seconds);
    bool isAllAnisOver() const { return _nAniCounterRef == 0 && _nWordsAnimatingCounterRef == 0; }

    const ExtraWords& extraWords() const { return _tExtraWords; }
    /// For an area that has extra words, during its set-up.
    void loadExtraWords();
    /// Flies a new extra word to the HUD, and saves it when it lands.
    void collectExtraWord(const std::string& word);
    /// The notice or the sound for a refused word. A wrong one ends the combo, which is not saved.
    void refuseWord(Verdict verdict);
    /// What a word of a length that does not fit is told.
    virtual std::string lengthNotice() const;
    /// The HUD's praise for the present combo.
    void showPraise();

    int _nComboCorrectNum = 0;
    /// Praise and flights under way.
    int _nAniCounterRef = 0;

private:
    void storeExtraWord(const std::string& word);

    const SectionRow& _tSection;
    ExtraWords _tExtraWords;
    int _nWordsAnimatingCounterRef = 0;
};

}  // namespace qm
