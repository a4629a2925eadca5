/*
 * Steps a VideoWait by hand against a desktop host whose answers are fixed, and checks when it
 * pays, gives up or reports a closed video. The host settles a video as the director advances, and
 * the wait then learns of it in its own update.
 */
#include <gtest/gtest.h>

#include "base/ManualClock.h"
#include "base/TempDir.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "flow/ads/VideoWait.h"
#include "host/DesktopHost.h"

namespace qm {
namespace {

class VideoWaitTest : public testing::Test {
protected:
    // The answer is set before the wait starts, since starting it asks for the video. Assigning a
    // fresh VideoWait drops the time and state of an earlier one.
    void startWith(const char* video, VideoWait::Options options = {}) {
        desktop.setAnswer("video", video);
        wait = VideoWait(options);
        wait.setFace(&spinner, {&label});
        wait.start();
    }
    VideoWait::Outcome pass(float seconds) {
        // The director goes first, so a video that settles within these seconds is seen by the
        // update that follows.
        director.step(seconds);
        return wait.update(seconds);
    }
    bool isSpinning() const { return spinner.isVisible() && !label.isVisible(); }

    // The folder is declared before the host, which is built with its path and is destroyed before
    // it.
    TempDir folder;
    ManualClock clock{0};
    Director director{{768, 1366}};
    DesktopHost desktop{{.dataFolder = folder.path(), .driven = true}};
    SceneNode spinner;
    SceneNode label;
    VideoWait wait;
};

TEST_F(VideoWaitTest, AWatchedVideoPaysOnceAndNotTheNextWait) {
    startWith("reward");
    EXPECT_TRUE(isSpinning());
    EXPECT_EQ(pass(1), VideoWait::kRewarded);
    EXPECT_EQ(pass(1), VideoWait::kNothingYet);
    // The reward of the first video must not be read again here: after 0.1 seconds the new one is
    // still undecided.
    wait.start();
    EXPECT_EQ(pass(0.1f), VideoWait::kNothingYet);
}

TEST_F(VideoWaitTest, GivesUpAbove32SecondsOnlyWhileNoVideoIsReady) {
    startWith("none");
    EXPECT_EQ(pass(32), VideoWait::kNothingYet);
    desktop.setAnswer("rewardVideoDidLoad", true);
    EXPECT_EQ(pass(5), VideoWait::kNothingYet);
    desktop.setAnswer("rewardVideoDidLoad", false);
    // The 37 seconds have kept counting, so the wait gives up at once when no video is ready any
    // more, even with no further time.
    EXPECT_EQ(pass(0), VideoWait::kGaveUp);
    EXPECT_FALSE(isSpinning());

    // Without paysLate a result that comes after the give-up is ignored.
    desktop.setAnswer("getRewardVideoResult", 1);
    EXPECT_EQ(pass(1), VideoWait::kNothingYet);
}

TEST_F(VideoWaitTest, AClosedVideoEndsOnlyAWaitThatAsksForIt) {
    startWith("closed");
    EXPECT_EQ(pass(1), VideoWait::kNothingYet);
    EXPECT_EQ(pass(31.5), VideoWait::kGaveUp);

    startWith("closed", {.giveUp = VideoWait::GiveUp::kNever, .endsWhenClosed = true});
    EXPECT_EQ(pass(1), VideoWait::kClosed);
}

TEST_F(VideoWaitTest, TheSpinnerRestsAfterTenSecondsWhileTheWaitGoesOn) {
    desktop.setAnswer("rewardVideoDidLoad", true);
    startWith("none", {.giveUp = VideoWait::GiveUp::kOnTime, .limitsSpinner = true});
    pass(10);
    EXPECT_FALSE(isSpinning());
    // Showing the spinner again restarts its ten seconds but not the wait: after 9 more it still
    // spins, and 10 + 9 + 13 makes the 32 seconds at which this wait ends, although a video is
    // ready.
    wait.showSpinner();
    pass(9);
    EXPECT_TRUE(isSpinning());
    EXPECT_EQ(pass(13), VideoWait::kGaveUp);
}

TEST_F(VideoWaitTest, ALateResultPaysOnceAfterTheGiveUp) {
    startWith("none", {.paysLate = true});
    EXPECT_EQ(pass(33), VideoWait::kGaveUp);
    EXPECT_FALSE(wait.isWaiting());
    desktop.setAnswer("getRewardVideoResult", 1);
    EXPECT_EQ(pass(1), VideoWait::kRewarded);
    EXPECT_EQ(pass(1), VideoWait::kNothingYet);
}

TEST_F(VideoWaitTest, AnotherScreensVideoPaysOnlyThatScreen) {
    startWith("none", {.paysLate = true});
    desktop.setAnswer("video", "reward");
    VideoWait other;
    other.start();
    // The video settles during this step, but it was asked for by the other wait, so this one must
    // leave the result alone.
    EXPECT_EQ(pass(1), VideoWait::kNothingYet);
    EXPECT_EQ(other.update(1), VideoWait::kRewarded);
    EXPECT_EQ(pass(32), VideoWait::kGaveUp);
}

TEST_F(VideoWaitTest, EnablesItsButtonOnceAVideoIsReady) {
    Widget button;
    button.setEnabled(false);
    wait.enableWhenReady(&button);
    desktop.setAnswer("video", "none");
    pass(1);
    EXPECT_FALSE(button.isEnabled());
    // An empty value lifts the fixed answer, and the host by itself has a video ready.
    desktop.setAnswer("video", {});
    pass(1);
    EXPECT_TRUE(button.isEnabled());
}

}  // namespace
}  // namespace qm
