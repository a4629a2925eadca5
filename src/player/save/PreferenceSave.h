#pragma once

#include <string>

#include "player/save/SavedTypes.h"

namespace qm {

/// The player's language and the three switches.
class PreferenceSave {
public:
    int _nLanguageSysIndex = 0;                  ///< The device language: English 1, French 3, German 5.
    std::string _strLanguageUITypeFlag = "EN";   ///< Of the interface texts: "EN", "FR" or "GE".
    std::string _strLanguageLibTypeFlag = "EN";  ///< Of the level tables: "EN", "FR" or "GE".
    std::string _strLanguageSaveTypeFlag;        ///< Ends every per-language key: "", "FR" or "GE".

    OpenClose _strSoundSwitch = true;
    OpenClose _strMusicSwitch = true;
    OpenClose _strNotificationSwitch = true;

    /// Takes the saved language, or at the first start the device's, which is then saved.
    void initLanguageInfo();

    // These also tell the AudioManager.
    void soundSwitch(OpenClose open);
    void musicSwitch(OpenClose open);
    void notificationSwitch(OpenClose open);

protected:
    void storeLanguage(std::string uiFlag, std::string libFlag, std::string saveFlag);
    void loadSwitches();
};

}  // namespace qm
