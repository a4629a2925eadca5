#pragma once

#include "base/Service.h"

namespace qm {

/// Whether the level that is starting may hide a cash box. Ask once a level: it sends analytics, and counts the levels
/// for which boxes stay away from a player who keeps leaving them.
bool isCanShowCashReward();
/// More boxes were paid today than the host's limit, so one box over the limit still comes.
bool getDayCashShowMax();

/// The streak of correct words and what became of the cash-reward offer, for the run. English has its own; the other
/// table languages share one.
class CashRewardMarks : public Service<CashRewardMarks> {
public:
    void addCorrectWordsNum() { ++current().seqCorrectWords; }
    void resetCorrectWords() { current().seqCorrectWords = 0; }
    int getCorrectWordsNum() { return current().seqCorrectWords; }
    bool getCorrectWordsMax() { return getCorrectWordsNum() >= 1; }

    void setClickedCashRewardAct(bool clicked) { current().isClickedCashRewardAct = clicked; }
    bool getClickedCashRewardAct() { return current().isClickedCashRewardAct; }
    void setShowedCashRewardAct(bool showed) { current().isShowedCashRewardAct = showed; }
    bool getShowedCashRewardAct() { return current().isShowedCashRewardAct; }

private:
    struct Marks {
        int seqCorrectWords = 0;
        bool isClickedCashRewardAct = false;
        bool isShowedCashRewardAct = false;
    };

    Marks& current();

    Marks _tEnglish;
    Marks _tOthers;
};

}  // namespace qm
