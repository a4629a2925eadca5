/*
 * Keeps the record of what is playing and passes the sound itself to a mixer that may be null.
 * Calls that take a file resolve it through locate first, so a missing one is reported even in
 * silence. The track name, effect ids and looping effects are kept, and played is emitted, with or
 * without a device.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/audio/Mixer.h"
#include "engine/io/FileUtils.h"

namespace qm {
namespace {

std::optional<std::string> locate(std::string_view file) {
    std::string path = FileUtils::getInstance().fullPathFor(file);
    if (!path.empty()) return path;
    reportFault("missing sound \"{}\"", file);
    return std::nullopt;
}

}  // namespace

AudioEngine::AudioEngine(AudioOutput output) : _pMixer(output == AudioOutput::kDevice ? Mixer::open() : nullptr) {}

// Defined here because unique_ptr can delete a Mixer only where its type is complete.
AudioEngine::~AudioEngine() = default;

void AudioEngine::preloadMusic(std::string_view file) {
    const auto path = locate(file);
    if (path && _pMixer) _pMixer->loadMusic(*path);
}

void AudioEngine::playMusic(std::string_view file, bool loop) {
    const auto path = locate(file);
    // A missing track still ends the present one and leaves getMusicFile empty.
    if (!path) return stopMusic();
    if (_pMixer) _pMixer->playMusic(*path, loop);
    _strMusicFile = file;
    played.emit(_strMusicFile);
}

void AudioEngine::stopMusic() {
    _strMusicFile.clear();
    if (_pMixer) _pMixer->stopMusic();
}

void AudioEngine::setMusicVolume(float volume) {
    _fMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_pMixer) _pMixer->setMusicVolume(_fMusicVolume);
}

void AudioEngine::preloadEffect(std::string_view file) {
    const auto path = locate(file);
    if (path && _pMixer) _pMixer->loadEffect(*path);
}

std::optional<EffectId> AudioEngine::playEffect(std::string_view file, bool loop) {
    const auto path = locate(file);
    if (!path) return std::nullopt;
    // Counting starts at 1, as 0 is the id of an idle channel in the mixer.
    const EffectId id{++_nEffectsPlayed};
    if (loop) _tLoopingEffects.emplace(id, file);
    if (_pMixer) _pMixer->playEffect(id, *path, loop);
    played.emit(std::string(file));
    return id;
}

void AudioEngine::stopEffect(EffectId id) {
    _tLoopingEffects.erase(id);
    if (_pMixer) _pMixer->stopEffect(id);
}

std::vector<std::string> AudioEngine::getLoopingEffects() const {
    std::vector<std::string> files;
    // Ids rise with each playing, so the map's order is oldest first.
    for (const auto& [id, file] : _tLoopingEffects) files.push_back(file);
    return files;
}

void AudioEngine::setPaused(bool paused) {
    if (_pMixer) _pMixer->setPaused(paused);
}

}  // namespace qm
