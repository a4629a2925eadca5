/*
 * Declares the normal level's crossword as two sets of overrides: hooks that GridArea calls while
 * it sets up, judges and reveals, and operations that the HUD, overlays and gifts ask for. Both
 * work on the one grid of the base class, and the cash box has to follow whatever they reveal.
 */
#pragma once

#include "screens/play/answer/CashBox.h"
#include "screens/play/answer/GridArea.h"
#include "screens/play/answer/LevelClear.h"
#include "screens/play/answer/StuckWatch.h"

namespace qm {

/// The crossword of a normal level. It serves every tool, may hide a cash box, and has help offered to a stuck player.
class AnswerNode : public GridArea {
public:
    void update(float dt) override;
    void resetLuckyBoxCount() override;

    // The tools and gifts, in AnswerNodeTools.cpp.
    bool serves(kType::kTools) const override { return true; }
    std::optional<std::string> hintNextLetter() override;
    GridMarks getWordPosition() const override;
    std::optional<GridMarks> getBombPosition(GridCell position) override;
    bool canShowAnswer() const override;
    std::optional<CheckResult> showAnswer() override;
    std::vector<Vec2> getHintLetterPosition(int count) override;
    std::optional<GiftWord> getHideWordPosition() override;

protected:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    std::shared_ptr<const GridRow> findGrid() const override;
    float fitScale(float margin) const override;
    Verdict judge(const std::string& word) const override;
    GridProgress loadProgress() const override;
    void saveFoundWords(const std::vector<std::string>& words, int combo) override;
    void saveHints(const std::vector<std::string>& hints) override;
    void onJudged(Verdict verdict) override;
    void onComboRaised() override { showPraise(); }
    // Runs when a found word turns the cell over. Tools that give a single letter deal with the
    // box themselves.
    void onCellTurned(GridCell cell) override { _tCashBox.openAt(cell); }

private:
    void showMoneyReward();
    void checkSectionClear();
    void offerHelp();

    void onTouchImageClicked(GridCell cell, TouchPhase phase);
    void dealSuperHintCoin(GridCell cell);
    void superHintNextLetter(GridCell cell);

    CashBox _tCashBox;
    // Restarted by a new grid word and after each offer of help; a new extra word does not restart
    // it.
    StuckWatch _tStuckWatch;
    LevelClear _tLevelClear;
    // Set by getBombPosition and kept after showAnswer, so canShowAnswer judges it afresh each
    // time.
    std::optional<std::string> _bombWordStr;
};

}  // namespace qm
