/*
 * Checks the audio manager against a silent engine, whose signal for a played file fills a list
 * that the tests compare. Frames are stepped by hand, so a volume ramp, whose length is given in
 * frames, can be examined partway. Each test has an engine, a director and a manager of its own.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "ui/AudioManager.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        engine.played.connect(audio, [this](const std::string& file) { played.push_back(file); });
    }

    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame) director.step(1.0f / 60);
    }

    // The manager is declared after the files, the director and the engine, so they exist before
    // it and outlive it.
    FileUtils files{resourceFolder(), ""};
    Director director{{768, 1366}};
    AudioEngine engine{AudioOutput::kSilent};
    AudioManager audio;
    std::vector<std::string> played;
};

TEST_F(AudioManagerTest, MusicAskedForWhileOffPlaysOnceSwitchedOn) {
    audio.playMusic();
    audio.setMusicSwitch(false);
    // Nothing plays while the switch is off, but the name is kept as the current one.
    audio.playMusic(strSoundMain, true);
    EXPECT_THAT(played, IsEmpty());
    EXPECT_EQ(audio.getCurMusicName(), strSoundMain);

    audio.setMusicSwitch(true);
    audio.playMusic();
    audio.playMusic(strSoundMain);
    EXPECT_THAT(played, ElementsAre(strSoundMain, strSoundMain));

    audio.setMusicSwitch(false);
    audio.stopMusic();
    EXPECT_EQ(engine.getMusicFile(), "");
    EXPECT_EQ(audio.getCurMusicName(), strSoundMain);
}

TEST_F(AudioManagerTest, SoundSwitchGatesOnlyLaterEffects) {
    EXPECT_FALSE(audio.playEffect(""));
    const auto drone = audio.playEffect(strSoundDrone, true);
    audio.setSoundSwitch(false);
    const auto coin = audio.playEffect(strSoundCoin);
    EXPECT_FALSE(coin);
    // The handle of a refused effect is empty, and stopping it must leave the drone looping.
    audio.stopEffect(coin);
    EXPECT_THAT(engine.getLoopingEffects(), ElementsAre(strSoundDrone));

    audio.stopEffect(drone);
    audio.setSoundSwitch(true);
    EXPECT_THAT(engine.getLoopingEffects(), IsEmpty());
    EXPECT_THAT(played, ElementsAre(strSoundDrone));
}

// A name without a file would be a fault.
TEST_F(AudioManagerTest, EveryNamedSoundIsShipped) {
    audio.preLoadAllSoundFiles();
    EXPECT_THAT(played, IsEmpty());
    EXPECT_TRUE(audio.playEffect(strSoundBomb));
    EXPECT_TRUE(audio.playEffect(strSoundCashAppear));
}

TEST_F(AudioManagerTest, ThemeWithoutMusicHasTheFirstThemes) {
    EXPECT_THAT(getThemeMusicFiles(11), ElementsAre("gaming_theme11_1.mp3"));
    for (const int theme : {0, 16, 100}) EXPECT_THAT(getThemeMusicFiles(theme), ElementsAre("gaming_theme1_1.mp3"));
}

TEST_F(AudioManagerTest, RampEndsExactlyOnTargetBeforeItsCallback) {
    std::vector<float> volumesAtCallback;
    const auto note = [&] { volumesAtCallback.push_back(engine.getMusicVolume()); };
    audio.setBackGroundVolume(0, 10, note);
    // Ten frames from 1 to 0 take a tenth each, so after nine the volume is 1 - 0.9 = 0.1 and the
    // callback is still due.
    runFrames(9);
    EXPECT_NEAR(engine.getMusicVolume(), 0.1f, 1e-5);
    EXPECT_THAT(volumesAtCallback, IsEmpty());
    runFrames(5);
    // A ramp of zero frames is over within the call, so its callback reads 0.5 with no frame run.
    audio.setBackGroundVolume(0.5f, 0, note);
    EXPECT_THAT(volumesAtCallback, ElementsAre(0.0f, 0.5f));
}

TEST_F(AudioManagerTest, RampsReplaceAndFollowOneAnother) {
    audio.setBackGroundVolume(0.5f, 100, [] { ADD_FAILURE() << "the abandoned ramp finished"; });
    audio.setBackGroundVolume(0, 2, [&] { audio.setBackGroundVolume(1, 4); });
    // Two frames bring the volume to 0, where the callback starts a ramp of four; the third frame
    // goes a quarter of the way to 1.
    runFrames(3);
    EXPECT_FLOAT_EQ(engine.getMusicVolume(), 0.25f);
    runFrames(100);
    EXPECT_EQ(engine.getMusicVolume(), 1.0f);
}

}  // namespace
}  // namespace qm
