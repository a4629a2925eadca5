/*
 * Records which features are open in the present language, with the language's ending on each key.
 * The fields are copies of the saved flags, while the spin date and the menu button's red point
 * are read from the save at each call. loadFeatures depends on the language being settled first,
 * since that decides which keys it reads.
 */
#include "player/save/FeatureSave.h"

#include "base/Dates.h"
#include "data/TableConstant.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"

namespace qm {

void FeatureSave::saveFreeHintsActivedState(YesNo state) {
    saveField(_strFreeHintsActivedState, perLanguage("freeHintsActivedState"), state);
}

void FeatureSave::saveSuperHintsActivedState(YesNo state) {
    saveField(_strSuperHintsActivedState, perLanguage("superHintsActivedState"), state);
}

void FeatureSave::saveExtraWordsActivedState(YesNo state) {
    saveField(_strExtraWordsActivedState, perLanguage("extraWordsActivedState"), state);
}

void FeatureSave::saveHintActivedState(YesNo state) {
    saveField(_strHintActivedState, perLanguage("hintActivedState"), state);
}

// This key differs from the one of saveSuperHintsActivedState only by a capital and an s; they are
// two separate flags.
void FeatureSave::saveSuperHintState(YesNo state) {
    saveField(_strSuperHintActivedState, perLanguage("superhintActivedState"), state);
}

void FeatureSave::checkSaveAllUIActivedStateYes(bool isGM) {
    // The newest level comes from SaveManager, so it must be stored before this check runs.
    const SaveManager& save = SaveManager::getInstance();
    const auto check = [&](const PerLanguage<int>& firstLevel, void (FeatureSave::*saveState)(YesNo)) {
        const bool reached = save._nSectionID >= firstLevel[save._strLanguageLibTypeFlag];
        // In normal play only a reached feature is written, so an open one is never closed. With a
        // threshold of 12 and level 9, nothing happens unless isGM is set, which writes the flag
        // as off.
        if (reached || isGM) (this->*saveState)(reached);
    };
    check(TableConstant::CONST_EXTRA_WORD_ACTIVED_SECTION_ID, &FeatureSave::saveExtraWordsActivedState);
    check(TableConstant::CONST_HINT_ACTIVED_SECTION_ID, &FeatureSave::saveHintActivedState);
    check(TableConstant::CONST_MAGICFINGER_ACTIVED_SECTION_ID, &FeatureSave::saveSuperHintState);
}

void FeatureSave::saveSpanActivedStateYes() {
    saveField(_strSpinActivedState, perLanguage("spinActivedState"), true);
    // Without this the spin would be available on the day it is unlocked.
    saveTodaySpanOver();
}

void FeatureSave::saveTodaySpanOver() { setStr(perLanguage("todaySpinOver"), localNow().dateNumber()); }

bool FeatureSave::isTodaySpinOver() const {
    // A saved date later than today also counts as used, so setting the clock back does not bring
    // another spin.
    return getSavedCount(perLanguage("todaySpinOver")) >= localNow().dateNumber();
}

void FeatureSave::saveMenuButtonRedPointState(YesNo state) {
    setStr(perLanguage("menuButtonRedPointState"), state.text());
}

YesNo FeatureSave::getMenuButtonRedPointState() const {
    return getSavedFlag<YesNo>(perLanguage("menuButtonRedPointState"));
}

void FeatureSave::loadFeatures() {
    const auto isOn = [](std::string_view key) { return getSavedFlag<YesNo>(perLanguage(key)); };
    _strSpinActivedState = isOn("spinActivedState");
    _strFreeHintsActivedState = isOn("freeHintsActivedState");
    _strSuperHintsActivedState = isOn("superHintsActivedState");
    _strExtraWordsActivedState = isOn("extraWordsActivedState");
    _strHintActivedState = isOn("hintActivedState");
    _strSuperHintActivedState = isOn("superhintActivedState");
}

}  // namespace qm
