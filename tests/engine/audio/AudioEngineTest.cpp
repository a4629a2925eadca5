/*
 * Exercises the audio engine against SDL_mixer, and checks the shipped sound files themselves by
 * decoding them to samples. An engine has to be alive while files are decoded, since it opens the
 * device whose format the decoder converts to. The playback tests read SDL_mixer's own channel and
 * music state to see what the engine did.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "base/Files.h"
#include "base/TempDir.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "support/Faults.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kAllChannels = -1;
// Counts both stereo channels, whose samples alternate: 44100 for each, 88200 together.
constexpr size_t kSamplesPerSecond = 44100 * 2;
constexpr int kFullScale = 32767;

/// A file as the open device's decoder sees it.
std::vector<Sint16> decode(const std::string& path) {
    // Owns the chunk until the return, by which time the samples have been copied out of it.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (!chunk) return {};
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    return {samples, samples + chunk->alen / sizeof(Sint16)};
}

// Needs at least one sample. The lowest is negated as an int, so -32768 gives 32768 and does not
// overflow.
int peakOf(std::span<const Sint16> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

class AudioEngineTest : public testing::Test {
protected:
    FileUtils files{resourceFolder(), ""};
};

TEST_F(AudioEngineTest, ShippedSoundsStartAtOnceAndAreNeitherSilentNorClipped) {
    const AudioEngine engine(AudioOutput::kDevice);
    // A fiftieth of a second, 88200 / 50 = 1764 samples. A sound must be audible within them, or
    // it would seem to lag.
    constexpr size_t kOnset = kSamplesPerSecond / 50;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resourceFolder() + "sound")) {
        SCOPED_TRACE(entry.path());
        const auto samples = decode(entry.path());
        // A file that fails to decode gives no samples, and both the peak and the first span below
        // need them.
        ASSERT_GT(samples.size(), kOnset);
        EXPECT_GT(peakOf(samples), kFullScale / 20);
        EXPECT_LT(peakOf(samples), kFullScale * 3 / 4);
        EXPECT_GT(peakOf(std::span(samples).first(kOnset)), kFullScale / 500);
        ++count;
    }
    // An empty folder would otherwise pass unnoticed.
    EXPECT_GT(count, 0);
}

// An encoder's padding, if the decoder kept it, would be a gap at every turn of a loop.
TEST_F(AudioEngineTest, LoopsDecodeToTheirExactLength) {
    const AudioEngine engine(AudioOutput::kDevice);
    EXPECT_EQ(decode(files.fullPathFor("drone.mp3")).size(), 2 * kSamplesPerSecond);
    EXPECT_EQ(decode(files.fullPathFor("gaming_theme11_1.mp3")).size(), 96 * kSamplesPerSecond);
}

TEST_F(AudioEngineTest, StoppingAnEndedEffectSparesTheNextOnItsChannel) {
    AudioEngine engine(AudioOutput::kDevice);
    const auto ended = engine.playEffect("coin.mp3", false);
    // Ends the effect without the engine's doing, which frees channel 0 for the drone. The old
    // handle must then no longer reach that channel.
    Mix_HaltChannel(kAllChannels);
    const auto drone = engine.playEffect("drone.mp3", true);

    engine.stopEffect(*ended);
    EXPECT_TRUE(Mix_Playing(0) && Mix_FadingChannel(0) == MIX_NO_FADING);
    engine.stopEffect(*drone);
    // Either outcome will do, as a short fade may already be over when this is read.
    EXPECT_TRUE(Mix_FadingChannel(0) == MIX_FADING_OUT || !Mix_Playing(0));
}

TEST_F(AudioEngineTest, MusicPlaysPausesAndStops) {
    AudioEngine engine(AudioOutput::kDevice);
    engine.playMusic("main.mp3", true);
    engine.setPaused(true);
    EXPECT_TRUE(Mix_PausedMusic());
    engine.setPaused(false);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    engine.stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioEngineTest, DamagedFileIsOneFault) {
    const TempDir folder;
    ASSERT_TRUE(writeFile(folder.path() + "damaged.mp3", "no sound in here"));
    files.addSearchPath(folder.path());
    AudioEngine engine(AudioOutput::kDevice);
    ExpectedFaults faults;
    engine.playEffect("damaged.mp3", false);
    engine.playEffect("damaged.mp3", false);
    EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("damaged.mp3")));
}

TEST_F(AudioEngineTest, WithoutADeviceOnlyMissingFilesAreFaults) {
    // No SDL driver has this name, so opening the device fails. The dummy driver is set again
    // right after, for engines made later.
    setenv("SDL_AUDIODRIVER", "none", 1);
    AudioEngine engine(AudioOutput::kDevice);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));

    ExpectedFaults faults;
    // A present file still yields a handle without a device, so callers need not treat silence as
    // a failure.
    EXPECT_TRUE(engine.playEffect("coin.mp3", false));
    EXPECT_FALSE(engine.playEffect("absent.mp3", false));
    engine.playMusic("lost.mp3", true);
    EXPECT_THAT(faults.lines, ElementsAre(HasSubstr("absent.mp3"), HasSubstr("lost.mp3")));
}

}  // namespace
}  // namespace qm
