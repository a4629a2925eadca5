#pragma once

#include "screens/challenge/lists/ListArea.h"

namespace qm {

struct AnswerChallengeLetterLimitedNodeViewCsb : Csb {
    SceneNode* _pPanelBg = find("Panel_bg");
};

/// The letter-limited challenge: every answer is listed with some of its letters given, and all must be found.
class AnswerChallengeLetterLimitedNode : public WithCsb<ListArea, AnswerChallengeLetterLimitedNodeViewCsb> {
public:
    AnswerChallengeLetterLimitedNode() : WithCsb("AnswerChallengeLetterLimitedNode") {}

    /// Answers the word that got the letter.
    std::optional<std::string> hintNextLetter() override;
    /// Given letters lose their own colour, and keep their marker.
    void refreshTheme() override;

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void showLimitedLetter(ListCell cell);

    Verdict judge(const std::string& word) const override;
    SavePath savePathOf(int word) const override;
    bool isCleared() const override { return isAllWordsShown(); }
    void onWordFound(int word, float delay) override;
    std::string tapLine(ListCell cell) const override;
};

}  // namespace qm
