#pragma once

#include "screens/challenge/lists/ListArea.h"

namespace qm {

class StarBar;

struct AnswerChallengeNodeViewCsb : Csb {
    SceneNode* _pPanelBg = find("Panel_bg");
};

/// The star challenge: each answer earns stars, and enough stars win the level, whatever is left to find. A table of
/// the points stands in for the list until a word has been found or hinted.
class AnswerChallengeNode : public WithCsb<ListArea, AnswerChallengeNodeViewCsb> {
public:
    AnswerChallengeNode() : WithCsb("AnswerChallengeNode") {}

    void update(float dt) override;
    std::optional<std::string> hintNextLetter() override;
    /// Words are still hidden when the level is won, and a hint at them would be wasted.
    bool serves(kType::kTools tool) const override { return ListArea::serves(tool) && !isCleared(); }
    void refreshTheme() override {}
    std::optional<Vec2> getStarBarPosition() const override;

private:
    void initView(const Args& args) override;
    void onClose() override;

    Verdict judge(const std::string& word) const override;
    std::string lengthNotice() const override;
    SavePath savePathOf(int word) const override { return {word + 1}; }
    bool isCleared() const override;
    void onWordFound(int word, float delay) override;
    std::string tapLine(ListCell cell) const override;

    void showBegunWords();
    int starsFor(int word) const;
    void flyStars(int word);
    void payStars(int stars);

    StarBar* _pDisplayStarBarNode = nullptr;
    SceneNode* _pPointsTable = nullptr;
    /// Earned, and still on their way to the bar.
    int _nStarsInFlight = 0;
};

}  // namespace qm
