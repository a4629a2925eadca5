#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"

namespace qm {

class Mixer;

enum class AudioOutput {
    kDevice,  ///< The machine's speakers; as kSilent when it has none.
    kSilent,  ///< Opens no device and decodes nothing.
};

/// One playing of an effect. Never reused, so stopping an effect that has ended cannot stop another.
enum class EffectId : unsigned {};

/// Plays one music track and any effects over it. Files are found through FileUtils; a missing one is a fault, whether
/// or not anything can be heard.
class AudioEngine : public Service<AudioEngine> {
public:
    explicit AudioEngine(AudioOutput output);
    ~AudioEngine();

    void preloadMusic(std::string_view file);
    /// Replaces the present track, starting from the beginning.
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    /// The track last started; empty once it is stopped.
    const std::string& getMusicFile() const { return _strMusicFile; }

    float getMusicVolume() const { return _fMusicVolume; }
    /// Held between 0 and 1.
    void setMusicVolume(float volume);

    void preloadEffect(std::string_view file);
    /// None when the file is missing.
    std::optional<EffectId> playEffect(std::string_view file, bool loop);
    void stopEffect(EffectId id);
    /// The files of the effects that go on until they are stopped, oldest first.
    std::vector<std::string> getLoopingEffects() const;

    /// Holds or releases whatever is playing, for while the game is in the background.
    void setPaused(bool paused);

    /// The file name of each track and effect as it starts.
    Signal<const std::string&> played;

private:
    std::unique_ptr<Mixer> _pMixer;  ///< Null when silent.
    std::string _strMusicFile;
    float _fMusicVolume = 1;
    std::map<EffectId, std::string> _tLoopingEffects;
    unsigned _nEffectsPlayed = 0;
};

}  // namespace qm
