/*
 * Remembers the current track and its loop flag, starts music and effects if their switches are
 * on, and moves the music volume over several frames. A ramp is held in _tRamp and driven by the
 * Director's frame signal: setBackGroundVolume starts it, stepRamp advances it and finishRamp ends
 * it.
 */
#include "ui/AudioManager.h"

#include <utility>

#include "engine/scene/Director.h"

namespace qm {

void AudioManager::clearCache() {
    _strCurMusicName.clear();
    _bCurMusicLoop = true;
}

// An empty name or a missing loop keeps the remembered value. After playMusic("a", false), a bare
// playMusic() starts "a" again without looping. Both values are stored before the switch is
// checked, so a track asked for with the music off can be started later.
void AudioManager::playMusic(std::string_view name, std::optional<bool> loop) {
    if (!name.empty()) _strCurMusicName = name;
    if (loop) _bCurMusicLoop = *loop;
    if (!_bMusicOpen || _strCurMusicName.empty()) return;
    AudioEngine::getInstance().playMusic(_strCurMusicName, _bCurMusicLoop);
}

void AudioManager::stopMusic() { AudioEngine::getInstance().stopMusic(); }

std::optional<EffectId> AudioManager::playEffect(std::string_view name, bool loop) {
    if (!_bSoundOpen || name.empty()) return std::nullopt;
    return AudioEngine::getInstance().playEffect(name, loop);
}

void AudioManager::stopEffect(std::optional<EffectId> id) {
    if (id) AudioEngine::getInstance().stopEffect(*id);
}

void AudioManager::preLoadAllSoundFiles() {
    AudioEngine& engine = AudioEngine::getInstance();
    const auto preloadEffects = [&engine](std::initializer_list<std::string_view> files) {
        for (const std::string_view file : files) engine.preloadEffect(file);
    };
    preloadEffects({strSoundAmazing, strSoundBigwheel, strSoundButton1, strSoundClear, strSoundCloseWindows,
                    strSoundCoin, strSoundCoinScreen, strSoundCorrect, strSoundError, strSoundExcellent,
                    strSoundExtraWord});
    for (const auto& [themeId, files] : tSoundGamingThemes) {
        for (const std::string& file : files) engine.preloadMusic(file);
    }
    preloadEffects({strSoundGreat, strSoundHint1, strSoundHint2, strSoundLevelStart, strSoundLink, strSoundLotsCoins});
    engine.preloadMusic(strSoundMain);
    preloadEffects({strSoundOpenWindow, strSoundShuffle, strSoundUnbelievable, strSoundWelldone, strSoundCurtain,
                    strSoundTigerJumpCoin, strSoundTigerNum1, strSoundTigerNum2, strSoundTigerNum3,
                    strSoundTigerRotation, strSoundBalloonExplosion, strSoundBalloonHit, strSoundDrone});
}

void AudioManager::setBackGroundVolume(float targetVolume, int framesNum, std::function<void()> callFunc) {
    // Replacing the whole struct drops the callback of an earlier ramp without calling it.
    _tRamp = {.target = targetVolume, .framesLeft = framesNum, .callFunc = std::move(callFunc)};
    if (framesNum <= 0) return finishRamp();
    // The return above keeps the divisor positive. From 1.0 to 0.4 in 3 frames the step is -0.2:
    // two frames give 0.8 and 0.6, and the third sets 0.4.
    _tRamp.step = (targetVolume - AudioEngine::getInstance().getMusicVolume()) / static_cast<float>(framesNum);
    auto& updated = Director::getInstance().updated;
    // An abandoned ramp leaves its connection in place, and the new one takes it over.
    if (!updated.isConnected(*this)) updated.connect(*this, [this](float) { stepRamp(); });
}

void AudioManager::stepRamp() {
    // The last frame sets the target itself instead of adding a step, so rounding errors do not
    // remain.
    if (--_tRamp.framesLeft == 0) return finishRamp();
    AudioEngine& engine = AudioEngine::getInstance();
    engine.setMusicVolume(engine.getMusicVolume() + _tRamp.step);
}

void AudioManager::finishRamp() {
    // Taken out first, because the callback may start the next ramp.
    const VolumeRamp ramp = std::exchange(_tRamp, {});
    // Must come before the callback: a ramp started there connects anew, and a later disconnect
    // would stop it.
    Director::getInstance().updated.disconnect(*this);
    AudioEngine::getInstance().setMusicVolume(ramp.target);
    if (ramp.callFunc) ramp.callFunc();
}

}  // namespace qm
