/*
 * Checks the progress and the daily counters that the save manager keeps, along with the choice of
 * level tables and the energy earned while away. The tests change state through the manager's
 * setters and compare the raw entries in the store, with a restart where the state has to outlive
 * the run. Much of it rests on the difference between the newest level reached and the level being
 * played, which a replay sets apart.
 */
#include "player/LevelSelection.h"
#include "player/PlayerTest.h"

namespace qm {
namespace {

using testing::Contains;

using SaveStateTest = PlayerTest;

TEST_F(SaveStateTest, AReplayLeavesTheNewestLevelAlone) {
    load();
    save().saveChapterSectionInfos(SectionRef{1, 100105});
    save().saveCurSectionAnswersWords({"MAT", "TEAM"});
    save().saveCurSectionAnswersWordsLetterStates({"3_5"});

    // An earlier level than the newest makes this a replay: the words and the combo saved next,
    // and the cleaning after them, must not touch the entries of 100105.
    save().saveChapterSectionInfos(SectionRef{1, 100102});
    save().saveCurSectionAnswersWords({"OLD"});
    save().saveCurSectionComboCorrectNum(4);
    save().cleanInfos();
    expectSaved({{"sectionID", "100105"},
                 {"_tCurAnswersWords", R"({"MAT","TEAM"})"},
                 {"_tCurAnswersWordsLetterStates", R"({"3_5"})"},
                 {"curSectionComboCorrectNum", "absent"},
                 {"extraWordsActivedState", "yes"},
                 {"superhintActivedState", "absent"}});

    // With the last argument true the earlier level becomes the newest itself. The same cleaning
    // now removes the words, and the extra words lock again, as they go by the newest level.
    save().saveChapterSectionInfos(SectionRef{1, 100102}, true);
    save().cleanInfos();
    expectSaved({{"sectionID", "100102"}, {"_tCurAnswersWords", "absent"}, {"extraWordsActivedState", "no"}});
}

TEST_F(SaveStateTest, EachLevelKeepsItsRemainingExtraWords) {
    load();
    const auto held = findNormalSection(100105);
    const SectionRow& row = *held;
    save().saveChapterSectionInfos(SectionRef{1, row.ID});
    // Nothing is saved for this level yet, so all its extra words remain.
    EXPECT_EQ(save()._tCurSectionExtraWordsIndexes.indexes.size(), row.ExtraWords.size());

    save().saveCurSectionExtraWordsRemainIndexes(row, {2, 5});
    expectSaved({{"section_100105_ExtraIndexes", "{2,5,[\"versionID\"]=" + std::to_string(row.VersionID) + "}"}});
    frame();
    restart();
    EXPECT_EQ(save()._tCurSectionExtraWordsIndexes, (ExtraWordsIndexes{{2, 5}, row.VersionID}));

    // An empty list is saved as a state of its own, all found, and differs from no entry at all.
    // Entering the level again must not fill it up.
    save().saveCurSectionExtraWordsRemainIndexes(row, {});
    save().saveChapterSectionInfos(SectionRef{1, row.ID});
    EXPECT_TRUE(save()._tCurSectionExtraWordsIndexes.indexes.empty());
}

TEST_F(SaveStateTest, AChallengeResultCountsTheDayAndClearsOtherLanguages) {
    // Progress in the French challenge, which the results below in another language must remove.
    load({{"challengeSectionIDFR", "201001"}});
    save().saveChallengeLastDate();
    save().saveChallengeChapterSectionInfos(SectionRef{1, 201001});
    save().saveCurChallengeSectionAnswersWords(Table::list({"CAT"}));
    // Moving on to chapter 2 gives the day, 10 June by the fixture's clock, a count of 1 and drops
    // the words of the level before.
    save().saveChallengeChapterSectionInfos(SectionRef{2, 202001});
    expectSaved({{"challengeHistoryResult", "{[20260610]=1}"},
                 {"challengeSectionID", "202001"},
                 {"challengeSectionIDFR", "absent"},
                 {"_tCurChallengeAnswersWords", "absent"}});
    // No next section means that the day's challenge is complete, which the history keeps as 5.
    save().saveChallengeChapterSectionInfos(std::nullopt);
    frame();
    restart();
    EXPECT_EQ(save()._tChallengeHistoryResult.at(20260610), 5);
}

TEST_F(SaveStateTest, AFinishedSpecialLevelStaysFinished) {
    load();
    save().saveSpecialLevel(2, 100201, "open");
    save().saveSpecialLevel(2, 100202, "open");
    save().saveSpecialLevelState(2, 100202, "finish");
    frame();
    restart();
    // An attempt to reopen the finished level, after a restart so that the finish must come from
    // the save. The two saved lists run in parallel: the second state belongs to the second level.
    save().saveSpecialLevelState(2, 100202, "open");
    expectSaved({{"specialLevel", "{[2]={100201,100202}}"}, {"specialLevelState", R"({[2]={"open","finish"}})"}});
    EXPECT_EQ(save().getSpecialLevelState(2, 100203), "error");
}

TEST_F(SaveStateTest, TheSeventhSignInStartsANewWeekAtTheNextLoad) {
    load({{"signedInCount", "6"}});
    save().setSignedState(true);
    // The run still shows the full week of 7 while the save already holds 0, so the new week
    // begins with the next load.
    EXPECT_EQ(save().signedInCount, 7);
    expectSaved({{"signedIn", "true"}, {"signedInCount", "0"}});
}

TEST_F(SaveStateTest, ANewAccountDayRestartsTheDaysCountersForGood) {
    load();
    login();
    finance().addValueByFinanceType(kCoin, 5);
    save().setLevelOpenMoneyReward(1);
    // A second login on the same day leaves the day's counters as they are.
    login();
    expectSaved({{"dayCoinCount", "5"}, {"levelOpenMoneyReward", "1"}});

    clock.advance(kSecondsPerDay);
    login();
    // Checked in memory and in the save, as a value reset in just one of them would come back or
    // be lost at the next load.
    EXPECT_EQ(save().levelOpenMoneyReward, 0);
    expectSaved({{"gameDayCount", "2"}, {"dayCoinCount", "0"}, {"levelOpenMoneyReward", "0"}});
    EXPECT_THAT(hostCalls, Contains("retention_day1").Times(1));
}

TEST_F(SaveStateTest, NewPlayerLevelsGoByTheAccountsAgeAndTheHost) {
    load();
    answer("getQuestionBank", 1);
    answer("getQuestionThreeOne", 1);
    // The creation times lie one millisecond apart around a boundary. From 1590723148855 the
    // levels up to 100505 come from `NewEN`, and 100601 is back on `EN`; for the later account
    // `New31EN` still holds 101005 and ends before 101101.
    const std::tuple<std::int64_t, int, const char*> cases[] = {{1590723148854, 100101, "EN"},
                                                                {1590723148855, 100505, "NewEN"},
                                                                {1590723148855, 100601, "EN"},
                                                                {1592572593001, 101005, "New31EN"},
                                                                {1592572593001, 101101, "EN"}};
    for (const auto& [created, level, bank] : cases) {
        user().setUserTable(Table{{"create_time", created}, {"login_time", created}});
        save()._nCurSectionID = level;
        // Addresses are compared, so it must be the very table and not one with equal rows.
        EXPECT_EQ(&tableNormalModeSection(), tables.sections(std::string("TableNormalModeSection") + bank)) << level;
        EXPECT_EQ(tableNormalModeCrossSection(level), tables.grids(std::string("TableCrossSection1") + bank)) << level;
        EXPECT_TRUE(findNormalSection(113613)) << "whatever is being played";
    }
}

// With 100 s counted, 200 more complete 300 s and give one point, and 500 more give two. At 950
// the total is 1050 s, three and a half times 300, which gives 4. Energy of 7 gains no more than
// 3, reaching 10, and 12 gains none. Negative time gives nothing, and a counted time of kMaxCount
// gives a single point.
TEST(OfflineEnergyTest, CountsThePointUnderWayThenRoundsUpWithinTheCaps) {
    const struct {
        int elapsed, counted, energy, points;
    } cases[] = {{-5, 0, 0, 0},    {199, 100, 0, 0}, {200, 100, 0, 1},  {499, 100, 0, 1},  {500, 100, 0, 2},
                 {950, 100, 0, 4}, {99999, 0, 7, 3}, {99999, 0, 0, 10}, {99999, 0, 12, 0}, {1, kMaxCount, 0, 1}};
    for (const auto& [elapsed, counted, energy, points] : cases) {
        EXPECT_EQ(offlineEnergyFor(elapsed, counted, energy), points) << elapsed << " s at " << energy;
    }
}

}  // namespace
}  // namespace qm
