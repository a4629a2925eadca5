#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace qm {

/// The open audio device and the sounds loaded for it. Private to AudioEngine.
class Mixer {
public:
    /// Null when the machine has no usable device.
    static std::unique_ptr<Mixer> open();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // A file is loaded once and kept. One that cannot be decoded is a fault, once, and null from then on.
    Mix_Music* loadMusic(const std::string& path);
    Mix_Chunk* loadEffect(const std::string& path);

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void setMusicVolume(float volume);

    void playEffect(EffectId id, const std::string& path, bool loop);
    void stopEffect(EffectId id);

    void setPaused(bool paused);

private:
    static constexpr int kChannelCount = 32;

    /// What was last started on a channel.
    struct Channel {
        EffectId id{};
        const Mix_Chunk* chunk = nullptr;
        Uint64 startMs = 0;
    };

    Mixer();
    bool hasJustStarted(const Mix_Chunk* chunk) const;

    std::map<std::string, Mix_Music*> _tMusic;
    std::map<std::string, Mix_Chunk*> _tEffects;
    std::array<Channel, kChannelCount> _tChannels;
};

}  // namespace qm
