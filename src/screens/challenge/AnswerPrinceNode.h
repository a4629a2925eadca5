#pragma once

#include "screens/challenge/ChallengeEnd.h"
#include "screens/challenge/ChallengeRules.h"
#include "screens/play/answer/GridArea.h"

namespace qm {

class Prince;

/// The crossword of a daily challenge: a wrong word costs one of the day's lives, which the prince carries.
class AnswerPrinceNode : public GridArea {
public:
    void update(float dt) override;
    std::optional<std::string> hintNextLetter() override;
    bool serves(kType::kTools tool) const override { return tool != kType::kTools::kBomb; }

private:
    void initView(const Args& args) override;

    std::shared_ptr<const GridRow> findGrid() const override;
    float fitScale(float margin) const override;
    float gridMiddleX(float scale) const override;
    GridPlace placeGrid(float margin) const;
    Verdict judge(const std::string& word) const override;
    GridProgress loadProgress() const override;
    void saveFoundWords(const std::vector<std::string>& words, int combo) override;
    void saveHints(const std::vector<std::string>& hints) override;
    void onComboRaised() override;
    void onJudged(Verdict verdict) override;

    // A touch drags the prince, or else taps the cell in which it ends.
    bool onTouchBegin(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onCellTapped(GridCell cell);
    void dealSuperHintCoin(GridCell cell);

    void createPrinceNode(bool fromInit);
    void princeLoseLife();

    void checkSectionClear();
    void showContinueDialog();
    void revive();
    void gameOver();
    void reportFinish() const;

    Prince* _skeletonNode = nullptr;
    ChallengeEnd _tEnd;
};

}  // namespace qm
