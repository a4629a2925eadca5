/*
 * Drives the daily challenge's calendar through its widgets and checks both what it shows and what
 * it saves. put() and putChain() seed the save before openCalendar() starts the game; after that
 * the tests tap cells by name and read titles, sprites and saved values back. The number in a
 * cell's name is its place in the month grid, not the day it shows.
 */
#include "ChallengeTest.h"
#include "base/TempDir.h"

namespace qm {
namespace {

using testing::HasSubstr;

class CalendarTest : public ChallengeTest {
protected:
    /// June 2026 starts in the second cell.
    static std::string cellOfJune(int day) { return "Text_calendar_date_" + std::to_string(day + 1); }
    std::string crownOf(const std::string& cell) { return widget(kCalendar, cell + "/crown")["frame"].asText(); }
};

TEST_F(CalendarTest, ShowsCrownsAndTheSelectedDayAndPagesOneMonthBack) {
    // The history maps a date to the levels won on it, and the crown follows from that count: 2
    // gives wangguan_1, 4 gives wangguan_2 and 5 gives wangguan_3.
    put({{"challengeHistoryResult", "{[20260601]=2,[20260602]=4,[20260603]=5,[20260531]=5}"}});
    openCalendar();
    EXPECT_EQ(textOf(kCalendar, "Text_calendar_date_title"), "June 15");
    for (const int day : {1, 2, 3}) EXPECT_THAT(crownOf(cellOfJune(day)), HasSubstr("wangguan_" + std::to_string(day)));

    tap(kCalendar, cellOfJune(2));
    // On this clock 16 June is still to come, so the tap must leave 2 June selected.
    tap(kCalendar, cellOfJune(16));
    EXPECT_EQ(textOf(kCalendar, "Text_calendar_date_title"), "June 2");
    EXPECT_TRUE(isVisible(kCalendar, "Sprite_silver"));
    EXPECT_FALSE(isVisible(kCalendar, "Sprite_gold"));
    EXPECT_FALSE(widget(kCalendar, "Button_play")["enabled"].asBool());

    EXPECT_FALSE(isVisible(kCalendar, "Button_right"));
    tap(kCalendar, "Button_left");
    EXPECT_EQ(textOf(kCalendar, "Text_calendar_month_title"), "May");
    EXPECT_FALSE(isVisible(kCalendar, "Button_left") || isVisible(kCalendar, "marker"));
    // 1 May 2026 is a Friday and takes the sixth cell, so 31 May lies in cell 5 + 31 = 36.
    tap(kCalendar, "Text_calendar_date_36");
    EXPECT_EQ(textOf(kCalendar, "Text_calendar_date_title"), "May 31");
    EXPECT_TRUE(isVisible(kCalendar, "Sprite_cleared"));
}

TEST_F(CalendarTest, EachLanguageWritesTheDateInItsOwnOrder) {
    const std::pair<DeviceLanguage, const char*> cases[] = {{DeviceLanguage::kEnglish, "June 15"},
                                                            {DeviceLanguage::kFrench, "15 Juin"},
                                                            {DeviceLanguage::kGerman, "15. Juni"}};
    for (const auto& [language, title] : cases) {
        // A folder of its own keeps one language's save out of the next pass. It lives to the end
        // of the pass, so quit() ends the game while the folder is still there.
        const TempDir folder;
        options.game.dataFolder = folder.path();
        options.game.language = language;
        openCalendar();
        EXPECT_EQ(textOf(kCalendar, "Text_calendar_date_title"), title);
        quit();
    }
}

TEST_F(CalendarTest, HelpOpensAndBackLeadsHome) {
    openCalendar();
    tap(kCalendar, "Button_help");
    wait(0.6);
    tap("HowToPlayInCalendarDialog", "Button_close");
    wait(0.6);
    tap(kCalendar, "Button_close");
    waitFor("LoginTopEntry");
}

TEST_F(CalendarTest, AClockSetBackChangesNothing) {
    // The saved date is one day ahead of the clock. Play must answer with an alert and start no
    // chain.
    put({{"_tChallengeLastDate", "20260616"}});
    openCalendar();
    tap(kCalendar, "Button_play");
    wait(2);
    EXPECT_TRUE(isOpen("AlertDialog"));
    EXPECT_EQ(saved("_tChallengeLastDate"), "20260616");
    EXPECT_EQ(saved("challengeHistoryResult"), "");
}

TEST_F(CalendarTest, LeftOpenPastMidnightItStartsTheNewChainWithThreeLives) {
    // With no lives left today's chain is lost, which is why Play is hidden until the clock has
    // moved on a day.
    putChain(3, 0);
    put({{"_tChallengeContinueTimes", "2"}});
    openCalendar();
    EXPECT_FALSE(isVisible(kCalendar, "Button_play"));

    run("clock", {{"add", kSecondsPerDay}});
    tap(kCalendar, cellOfJune(16));
    play();
    EXPECT_EQ(saved(kLives), "3");
    EXPECT_EQ(saved("_tChallengeContinueTimes"), "0");
    EXPECT_EQ(level()["id"].asInt() / 1000, 201);
    EXPECT_EQ(saved("challengeHistoryResult"), "{[20260615]=2,[20260616]=0}");
}

TEST_F(CalendarTest, ASavedLevelThatDoesNotExistIsDrawnAnewInItsDifficulty) {
    putChain(3);
    // Overwrites the 203001 that putChain(3) has just written, while the chapter still says 3.
    put({{"challengeSectionID", "7"}});
    openCalendar();
    play();
    EXPECT_EQ(level()["id"].asInt() / 1000, 203);
}

}  // namespace
}  // namespace qm
