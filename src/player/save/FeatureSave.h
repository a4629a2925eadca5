#pragma once

#include "player/save/SavedTypes.h"

namespace qm {

/// What has been unlocked in the present language.
class FeatureSave {
public:
    YesNo _strSpinActivedState;
    YesNo _strFreeHintsActivedState;
    YesNo _strSuperHintsActivedState;  ///< The target tool's unlock effect has been shown.
    YesNo _strExtraWordsActivedState;
    YesNo _strHintActivedState;
    YesNo _strSuperHintActivedState;  ///< The target tool is unlocked.

    void saveFreeHintsActivedState(YesNo state);
    void saveSuperHintsActivedState(YesNo state);
    void saveExtraWordsActivedState(YesNo state);
    void saveHintActivedState(YesNo state);
    void saveSuperHintState(YesNo state);

    /// Opens the features that the newest level has reached; `isGM` also closes the others.
    void checkSaveAllUIActivedStateYes(bool isGM = false);

    /// Unlocks the daily spin, and counts today's as used.
    void saveSpanActivedStateYes();
    void saveTodaySpanOver();
    bool isTodaySpinOver() const;

    void saveMenuButtonRedPointState(YesNo state);
    YesNo getMenuButtonRedPointState() const;

protected:
    void loadFeatures();
};

}  // namespace qm
