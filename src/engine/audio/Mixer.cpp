/*
 * Plays music and effects through SDL_mixer, on a device that open acquires and the destructor
 * gives back. Sounds are decoded on first use and kept in maps by path. Each effect started is
 * recorded in _tChannels at the index of its channel, which is how stopEffect gets from an id to a
 * channel and how hasJustStarted spots a repeat.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"

namespace qm {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;
constexpr int kStopFadeMs = 40;  // Cutting a wave off dead clicks.
constexpr Uint64 kSameMomentMs = 25;

template <class Sound, class Load>
Sound* loadOnce(std::map<std::string, Sound*>& loaded, const std::string& path, Load load) {
    // The null entry goes in before loading, so a failed file stays null and is neither tried nor
    // reported again.
    const auto [entry, isNew] = loaded.try_emplace(path);
    if (isNew) {
        entry->second = load(path.c_str());
        if (!entry->second) reportFault("cannot decode sound \"{}\": {}", path, Mix_GetError());
    }
    return entry->second;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0) {
        return std::unique_ptr<Mixer>(new Mixer);
    }
    cclog("no audio device, playing without sound: {}", SDL_GetError());
    // Undoes the successful init when only opening the device failed. It comes after the log line,
    // which still needs SDL's error text.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() { Mix_AllocateChannels(kChannelCount); }

// The sounds go before the device closes, since SDL_mixer must still be open to free them.
Mixer::~Mixer() {
    for (const auto& [path, music] : _tMusic) Mix_FreeMusic(music);
    for (const auto& [path, chunk] : _tEffects) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* Mixer::loadMusic(const std::string& path) { return loadOnce(_tMusic, path, Mix_LoadMUS); }

Mix_Chunk* Mixer::loadEffect(const std::string& path) {
    return loadOnce(_tEffects, path, [](const char* file) { return Mix_LoadWAV(file); });
}

void Mixer::playMusic(const std::string& path, bool loop) {
    // Stopped before loading, so the old track ends even if the new one cannot be decoded.
    stopMusic();
    if (Mix_Music* music = loadMusic(path)) Mix_PlayMusic(music, loop ? kForever : 0);
}

void Mixer::stopMusic() { Mix_HaltMusic(); }

// SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64.
void Mixer::setMusicVolume(float volume) { Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME))); }

void Mixer::playEffect(EffectId id, const std::string& path, bool loop) {
    Mix_Chunk* chunk = loadEffect(path);
    // Copies that start together, as when several rewards land in one frame, would only add up and distort.
    if (!chunk || (!loop && hasJustStarted(chunk))) return;
    const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0);
    if (channel < 0) return;              // With every channel sounding, one more would not be missed.
    Mix_Volume(channel, MIX_MAX_VOLUME);  // A sound that ended while fading leaves its channel turned down.
    _tChannels[static_cast<size_t>(channel)] = {id, chunk, SDL_GetTicks64()};
}

bool Mixer::hasJustStarted(const Mix_Chunk* chunk) const {
    const Uint64 now = SDL_GetTicks64();
    return std::ranges::any_of(_tChannels, [&](const Channel& channel) {
        // A copy started at 1000 ms holds back another at 1024 but not at 1025. Idle channels hold
        // a null chunk and never match.
        return channel.chunk == chunk && now - channel.startMs < kSameMomentMs;
    });
}

void Mixer::stopEffect(EffectId id) {
    const auto channel = std::ranges::find(_tChannels, id, &Channel::id);
    // The record is gone once the effect was stopped or its channel was taken by a later one.
    if (channel == _tChannels.end()) return;
    Mix_FadeOutChannel(static_cast<int>(channel - _tChannels.begin()), kStopFadeMs);
    *channel = {};
}

void Mixer::setPaused(bool paused) {
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(kAllChannels);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(kAllChannels);
    }
}

}  // namespace qm
