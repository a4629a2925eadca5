/*
 * Saves the new setting before anything else, then asks for the ad and clicks; for music, playback
 * starts or stops in between, when the save already holds the new value.
 */
#include "screens/common/AudioSwitches.h"

#include "data/Types.h"
#include "flow/ads/AdPolicy.h"
#include "player/save/SaveManager.h"
#include "ui/AudioManager.h"
#include "ui/Effects.h"

namespace qm {

void switchSound(bool on) {
    SaveManager::getInstance().soundSwitch(on);
    showInterADS(kType::kADSPosition::switchSound);
    playSound(strSoundButton1);
}

void switchMusic(bool on) {
    SaveManager::getInstance().musicSwitch(on);
    if (on) {
        AudioManager::getInstance().playMusic();
    } else {
        AudioManager::getInstance().stopMusic();
    }
    showInterADS(kType::kADSPosition::switchMusic);
    playSound(strSoundButton1);
}

}  // namespace qm
