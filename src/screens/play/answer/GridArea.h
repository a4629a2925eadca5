#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/play/answer/GridModel.h"
#include "screens/play/answer/GridView.h"
#include "screens/play/answer/WordArea.h"

namespace qm {

struct AnswerNodeViewCsb : Csb {
    SceneNode* _pPanelBg = find("Panel_bg");
};

/// What the save keeps of a crossword that was left unfinished.
struct GridProgress {
    std::vector<std::string> words;  ///< In the order found.
    std::vector<std::string> hints;  ///< Cell keys.
    int combo = 0;
};

/// An answer area that is a crossword: it builds and restores the grid, reveals words and letters, and completes the
/// words that others have filled. Each mode derives from it and supplies its rules.
class GridArea : public WithCsb<WordArea, AnswerNodeViewCsb> {
public:
    CheckResult checkAnswer(const std::string& content, bool isHint = false) override;
    bool isAllWordsShown() const override { return _tGrid.isAllWordsShown(); }
    /// All themes share the cells' pictures, and differ only in the margin.
    void refreshTheme() override { updateAnswerPannelScale(); }
    AnswerSnapshot snapshot() const override;

    std::optional<std::string> getAnswerFromLeft() const override;
    void drawSelectedMask(const std::string& word) override { view().drawSelectedMask(_tGrid.cellsOf(word)); }
    GridMarks getNodePosition() const override { return view().marksOf(_tGrid.hiddenCells()); }

protected:
    GridArea() : WithCsb("AnswerNode") {}

    /// Builds the grid. An override calls it first.
    void initView(const Args& args) override;

    // The rules of a mode.

    /// Null is a fault, and gives an empty grid.
    virtual std::shared_ptr<const GridRow> findGrid() const = 0;
    /// For a theme that keeps `margin` cells free on each side.
    virtual float fitScale(float margin) const = 0;
    /// Where the middle of the grid stands across the panel, from its left edge, at that scale.
    virtual float gridMiddleX(float scale) const;
    virtual Verdict judge(const std::string& word) const = 0;
    virtual GridProgress loadProgress() const = 0;
    virtual void saveFoundWords(const std::vector<std::string>& words, int combo) = 0;
    virtual void saveHints(const std::vector<std::string>& hints) = 0;
    /// Follows the area's own response to each word that checkAnswer has judged, a completed one included.
    virtual void onJudged(Verdict verdict) = 0;
    /// A found word has been counted and saved, and is about to sound.
    virtual void onComboRaised() {}
    /// The letter of a found word has come into sight.
    virtual void onCellTurned(GridCell cell) {}

    // What a mode builds on.

    struct RevealStyle {
        bool delayed = false;
        bool completesCrossings = true;
    };

    const GridModel& grid() const { return _tGrid; }
    GridView& view() const { return *_pNodeAnswersRoot; }
    /// Reveals, collects or refuses the word.
    void respond(const std::string& word, Verdict verdict, RevealStyle style);
    /// Gives the letter of a cell away, saves that, and judges the words that it completes. Answers the letter.
    std::string hintCell(GridCell cell, float dipScale);
    /// Offers the found words through the cell for looking up, once the dictionary is unlocked.
    void lookUpWordsAt(GridCell cell);
    /// Call it each frame while the level is not cleared: every few seconds it draws the eye to the only word left.
    void pulseLastWord();

private:
    void refreshLayout();
    void updateAnswerPannelScale();
    void revealWord(const std::string& word, RevealStyle style);
    void checkAnswerWithNode(GridCell cell);

    GridModel _tGrid;
    GridProgress _tProgress;
    GridView* _pNodeAnswersRoot = nullptr;
    std::int64_t _lastWordTipTime = 0;
};

}  // namespace qm
