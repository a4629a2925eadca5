#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "data/Sounds.h"
#include "engine/audio/AudioEngine.h"

namespace qm {

/// Plays music and effects through the AudioEngine, as far as the player's two switches allow.
class AudioManager : public Service<AudioManager> {
public:
    // The save passes its switches on whenever it loads or changes them. They gate what starts from then on; whatever
    // is playing goes on.
    void setMusicSwitch(bool open) { _bMusicOpen = open; }
    void setSoundSwitch(bool open) { _bSoundOpen = open; }

    /// Forgets the remembered music.
    void clearCache();

    /// Remembers what is given, even with the music switched off, and starts the remembered track from its beginning.
    void playMusic(std::string_view name = {}, std::optional<bool> loop = std::nullopt);
    void stopMusic();
    /// The track last asked for, playing or not.
    const std::string& getCurMusicName() const { return _strCurMusicName; }

    /// None when nothing plays.
    std::optional<EffectId> playEffect(std::string_view name, bool loop = false);
    void stopEffect(std::optional<EffectId> id);

    void preLoadAllSoundFiles();

    /// Moves the music volume to the target in equal steps, one a frame, and then calls back. A ramp that is still
    /// running is abandoned, with its callback.
    void setBackGroundVolume(float targetVolume, int framesNum, std::function<void()> callFunc = {});

private:
    struct VolumeRamp {
        float target = 0;
        float step = 0;
        int framesLeft = 0;
        std::function<void()> callFunc;
    };

    void stepRamp();
    void finishRamp();

    bool _bMusicOpen = true;
    bool _bSoundOpen = true;
    std::string _strCurMusicName;
    bool _bCurMusicLoop = true;
    VolumeRamp _tRamp;
};

}  // namespace qm
