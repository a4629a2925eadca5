/*
 * Settles the language and the three switches at start and keeps them saved. Saved values win when
 * they are usable, the device's language or an open switch stands in otherwise, and the result is
 * written back. The language keys carry no language ending themselves, since they decide that
 * ending.
 */
#include "player/save/PreferenceSave.h"

#include "data/Language.h"
#include "host/HelpFunc.h"
#include "player/save/SavedValues.h"
#include "ui/AudioManager.h"

namespace qm {
namespace {

/// The saved text when some language has it for that flag, else the flag of `fallback`.
std::string getSavedLanguageFlag(std::string_view key, const char* LanguageFlags::*flag,
                                 const LanguageFlags& fallback) {
    const auto saved = findStr(key);
    for (const LanguageFlags& language : kLanguages) {
        // An absent value equals no flag, so the dereference happens only when there is a text.
        if (saved == language.*flag) return *saved;
    }
    return fallback.*flag;
}

}  // namespace

void PreferenceSave::initLanguageInfo() {
    const int deviceLanguage = static_cast<int>(host().getCurrentLanguage());
    // The field counts from 1 and the device's number from 0, so 2 is kept as 3, French.
    // languageOfDevice takes the unshifted number.
    _nLanguageSysIndex = deviceLanguage + 1;
    const LanguageFlags& device = languageOfDevice(deviceLanguage);
    // The three flags are checked separately, so one unusable text falls back alone and the other
    // two are kept.
    storeLanguage(getSavedLanguageFlag("curLanguageUIType", &LanguageFlags::ui, device),
                  getSavedLanguageFlag("curLanguageLibType", &LanguageFlags::lib, device),
                  getSavedLanguageFlag("curLanguageSaveType", &LanguageFlags::saveSuffix, device));
}

void PreferenceSave::storeLanguage(std::string uiFlag, std::string libFlag, std::string saveFlag) {
    saveField(_strLanguageUITypeFlag, "curLanguageUIType", std::move(uiFlag));
    saveField(_strLanguageLibTypeFlag, "curLanguageLibType", std::move(libFlag));
    saveField(_strLanguageSaveTypeFlag, "curLanguageSaveType", std::move(saveFlag));
    // Reads the field because uiFlag has been moved from by now.
    Language::getInstance().setUIFlag(_strLanguageUITypeFlag);
}

void PreferenceSave::soundSwitch(OpenClose open) {
    saveField(_strSoundSwitch, "sound", open);
    AudioManager::getInstance().setSoundSwitch(open);
}

void PreferenceSave::musicSwitch(OpenClose open) {
    saveField(_strMusicSwitch, "music", open);
    AudioManager::getInstance().setMusicSwitch(open);
}

// Only stored; there is no sound to change.
void PreferenceSave::notificationSwitch(OpenClose open) { saveField(_strNotificationSwitch, "notification", open); }

// Loads through the switches themselves, so that AudioManager learns the saved state and a missing
// value is saved as open.
void PreferenceSave::loadSwitches() {
    soundSwitch(getSavedFlag<OpenClose>("sound", true));
    musicSwitch(getSavedFlag<OpenClose>("music", true));
    notificationSwitch(getSavedFlag<OpenClose>("notification", true));
}

}  // namespace qm
