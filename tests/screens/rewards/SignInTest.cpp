/*
 * Walks through the seven-day sign-in by moving the clock and returning to the home screen, which
 * opens the dialog by itself while a day can be claimed. A claim is marked at once, while its
 * coins arrive a little later. Both tests aim at that gap, with double taps, closing, going home
 * and quitting.
 */
#include "data/Defs.h"
#include "screens/rewards/RewardsTest.h"

namespace qm {
namespace {

constexpr int kDaySeconds = 24 * 60 * 60;

class SignInTest : public RewardsTest {
protected:
    // The clock has to move before the home screen opens, since that is when a new day is noticed.
    void comeHomeAfterDays(int days) {
        run("clock", {{"add", days * kDaySeconds}});
        goHome();
        wait(1);
    }
};

TEST_F(SignInTest, AWeekPaysEachDayOnceAndBeginsAgainAfterARestart) {
    startAtHome();
    takeServerDown();
    open("SevelLogin");
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const std::string cell = "Day" + std::to_string(day);
        const double coins = balance("coin");
        EXPECT_TRUE(isVisible("SevelLogin", cell + "/Button"));
        tap("SevelLogin", "Button_1");
        tap("SevelLogin", "Button_1");
        EXPECT_TRUE(isVisible("SevelLogin", cell + "/dialog_signin_ok_9"));
        // The day is already ticked off, but the balance waits for the coins to land.
        EXPECT_EQ(balance("coin"), coins);
        wait(2);
        // The days count from 1 and the table from 0. The amount is added once in spite of the two
        // taps.
        EXPECT_EQ(balance("coin"), coins + SavelLoginData[day - 1]);
        EXPECT_FALSE(isOpen("SevelLogin"));
        comeHomeAfterDays(day == 3 ? 5 : 1);  // Missed days lose nothing.
    }
    // An eighth day in the same run offers nothing, and the dialog opened by hand has its button
    // disabled. The next start begins a new week.
    EXPECT_FALSE(isOpen("SevelLogin"));
    open("SevelLogin");
    EXPECT_FALSE(widget("SevelLogin", "Button_1")["enabled"].asBool());

    quit();
    startAtHome();
    EXPECT_TRUE(isVisible("SevelLogin", "Day1/Button"));
}

TEST_F(SignInTest, TheCoinsSurviveClosingGoingHomeAndQuitting) {
    startAtHome();
    const double coins = balance("coin");
    open("SevelLogin");
    tap("SevelLogin", "Button_1");
    tap("SevelLogin", "Button_2");
    wait(2);

    comeHomeAfterDays(1);
    tap("SevelLogin", "Button_1");
    comeHomeAfterDays(1);
    tap("SevelLogin", "Button_1");
    quit();
    startAtHome();
    // The first claim was cut short by closing the dialog, the second by going home, the third by
    // quitting.
    EXPECT_EQ(balance("coin"), coins + SavelLoginData[0] + SavelLoginData[1] + SavelLoginData[2]);
}

}  // namespace
}  // namespace qm
