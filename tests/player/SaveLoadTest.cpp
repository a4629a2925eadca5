/*
 * Checks what a save turns into when it is loaded, committed, damaged or carried into another day.
 * The tests write raw entries to the store or drive the save manager, and run a frame so that the
 * store commits. A restart then drops the run without a shutdown and loads the same folder again,
 * so it finds just what was committed before. The clock belongs to the fixture and outlives the
 * runs, which lets a test move the date between two of them.
 */
#include "base/Files.h"
#include "player/LevelSelection.h"
#include "player/PlayerTest.h"
#include "support/Faults.h"
#include "support/SyncCounter.h"

namespace qm {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using SaveLoadTest = PlayerTest;

TEST_F(SaveLoadTest, TheFirstStartFixesTheLanguageAndTheStartValues) {
    newRun(DeviceLanguage::kFrench);
    load();
    expectSaved({{"curLanguageUIType", "FR"},
                 {"curLanguageLibType", "FR"},
                 {"curLanguageSaveType", "FR"},
                 {"coin", "500"},
                 {"strength", "10"},
                 {"UserMoney", "0"},
                 {"sound", "open"},
                 {"hasRandomedTheme", "yes"},
                 {"themeReturnPrice", "yes"},
                 {"acrossDayLaunchCount", "1"},
                 {"secondDayLogion", "absent"}});
    EXPECT_THAT(save()._nCurThemeID, AnyOf(1, 3, 4, 14, 15));
    EXPECT_EQ(save().getNewestSection(), (SectionRef{1, 100101}));
    EXPECT_TRUE(save()._firstLanuchApp);

    const int theme = save()._nCurThemeID;
    // The new run has an English device, so French can come only from the save. The theme was
    // drawn at random, hence the comparison with the number noted before.
    restart();
    EXPECT_EQ(Language::getInstance().getUIFlag(), "FR");
    EXPECT_EQ(save()._nCurThemeID, theme);
    EXPECT_FALSE(save()._firstLanuchApp);
}

TEST_F(SaveLoadTest, NonsenseReadsAsTheDefaultAndExtremesStayInRange) {
    load({{"coin", "lots"},
          {"strength", "-5"},
          {"star", "1e300"},
          {"UserMoney", "nan"},
          {"sound", "loud"},
          {"curLanguageLibType", "XX"},
          {"chapterID", "99999999999"},
          {"sectionID", "100199"},
          {"_tCurAnswersWords", "{\"CAT\""},
          {"section_100101_ExtraIndexes", "os.exit()"},
          {"startTime", "1e30"},
          {"signedInCount", "40"},
          {"wordsTryNum", "2147483647"},
          {"userGameDataCache", "{oops"}});
    // Text that is no number gives the start value of 500, while a strength of -5 is a number and
    // is raised to 0.
    EXPECT_EQ(balance(kCoin), 500);
    EXPECT_EQ(balance(kStrength), 0);
    EXPECT_EQ(balance(kMoney), 0);
    // The star count was loaded from 1e300 and as much is added again; the sum stops at kMaxCount.
    EXPECT_EQ(finance().addValueByFinanceType(kStar, 1e300), kMaxCount);
    EXPECT_TRUE(save()._strSoundSwitch);
    EXPECT_EQ(save()._strLanguageLibTypeFlag, "EN");
    // The chapter does not fit a 32-bit int and falls back to 1; the section then lands on the
    // last one that chapter 1 has.
    EXPECT_EQ(save().getNewestSection(), (SectionRef{1, tableNormalModeChapter().find(1)->SectionIDs.back()}));
    EXPECT_TRUE(save()._tCurAnswersWords.empty());
    EXPECT_EQ(save().signedInCount, 0);
    // The saved count is the largest 32-bit int, so a plain increment would overflow.
    save().saveWordsTryNumAdd();
    EXPECT_EQ(save()._nWordsTryNum, kMaxCount);
}

TEST_F(SaveLoadTest, EachFrameIsCommittedEncoded) {
    load();
    save().saveUserCookie("session=secret;");
    frame();
    EXPECT_FALSE(run->store->hasUncommittedChanges());
    // Both files are read because SQLite's write-ahead log can hold committed pages that the main
    // file does not have yet. Neither the value nor the name of its key may show in them.
    const std::string bytes = *getFile(folder.path() + "save.db") + *getFile(folder.path() + "save.db-wal");
    EXPECT_THAT(bytes, Not(AnyOf(HasSubstr("secret"), HasSubstr("userCookie"))));
}

TEST_F(SaveLoadTest, ARequestHeldForTheSaveLeavesAfterItsFrameIsCommittedAndNeverIfThatFails) {
    load();
    frame();
    for (const bool isDiskFull : {false, true}) {
        SCOPED_TRACE(isDiskFull ? "full disk" : "room enough");
        std::optional<HttpReply> heard;
        // A changed coin count gives the coming frame something to commit, which is what the held
        // request waits for.
        setStr("coin", isDiskFull ? "700" : "600");
        // Without a session cookie the backend answers 401, which tells that the request reached it.
        run->http.send({.method = "PUT", .url = sandbox->url() + "/qv/user/info/test", .afterCommit = true},
                       *run->player, [&](const HttpReply& reply) { heard = reply; });
        run->http.waitUntilIdle(5);
        run->http.update(1 / 60.f);
        EXPECT_FALSE(heard);
        {
            // The fault covers just the step that commits. It ends with this block, so the waiting
            // and the next frame run with room on the disk again.
            std::optional<FullDisk> full;
            if (isDiskFull) full.emplace();
            run->engine.director.step(1 / 60.f);
        }
        run->http.waitUntilIdle(5);
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->status, isDiskFull ? 0 : 401);
        EXPECT_EQ(heard->wasSent, !isDiskFull);
    }
    // A frame later, once what the failed commit held has heard of it.
    frame();
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(SaveLoadTest, ARequestHeldForTheSaveLeavesOnlyOnceItsFrameIsOnTheDisk) {
    // Made before the restart, so that the new run opens its store with the counter in place.
    SyncCounter syncs;
    restart();
    std::optional<HttpReply> heard;
    setStr("coin", "600");
    syncs.holdSyncs(true);
    run->http.send({.method = "PUT", .url = sandbox->url() + "/qv/user/info/test", .afterCommit = true}, *run->player,
                   [&](const HttpReply& reply) { heard = reply; });
    run->engine.director.step(1 / 60.f);
    EXPECT_FALSE(run->store->hasUncommittedChanges()) << "the frame's transaction is written all the same";
    // False means that the client still has the request in hand after 0.2 s: the transaction is
    // written, but its sync is held back.
    EXPECT_FALSE(run->http.waitUntilIdle(0.2));
    run->http.update(1 / 60.f);
    EXPECT_FALSE(heard);

    syncs.holdSyncs(false);
    run->http.waitUntilIdle(5);
    // With no reply heard, the default reply fails the comparison, where reading an empty optional
    // would be undefined.
    EXPECT_EQ(heard.value_or(HttpReply{}).status, 401);
    // While the counter lives.
    run.reset();
}

TEST_F(SaveLoadTest, ASaveWhoseKeyIsLostIsSetAsideAndThePlayerTold) {
    load({{"coin", "900"}});
    // Closes the store before its key file is overwritten; restart() then finds no run to abandon.
    run.reset();
    ASSERT_TRUE(writeFile(folder.path() + "save.key", "garbage"));
    restart();
    frame();
    EXPECT_EQ(balance(kCoin), 500);
    EXPECT_TRUE(fileExist(folder.path() + "save.db.damaged-1"));
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("set aside")));
}

TEST_F(SaveLoadTest, TheRulesOfANewDayApplyOnce) {
    load();
    save().setIsOpenEvaluate(1);
    save().saveLuckyBoxTimes();
    save().addFreeHintsCount();
    frame();
    restart();
    expectSaved({{"IsOpenEvaluate", "1"}, {"luckyboxTimes", "1"}, {"freeHintCount", "1"}});

    setClock({2026, 6, 11, 1});
    restart();
    // A second load on the same day: the launch count below stays at 2, and the run still counts
    // as the day's first start.
    load();
    expectSaved({{"IsOpenEvaluate", "0"},
                 {"luckyboxTimes", "0"},
                 {"freeHintCount", "0"},
                 {"secondDayLogion", "true"},
                 {"thirdDayLogion", "absent"},
                 {"acrossDayLaunchCount", "2"}});
    EXPECT_TRUE(save()._oneDayFirstStart);
    EXPECT_TRUE(save()._strShowBannerAdState);

    setClock({2026, 6, 14, 1});
    // Two starts on the 14th, after days without one. The second must keep the ads off as well,
    // though it is no longer the first start of that day.
    restart();
    restart();
    EXPECT_FALSE(save()._strShowBannerAdState) << "no ads on the day of a return";
    expectSaved({{"thirdDayLogion", "true"}, {"AdsBonusDate", "20260614"}, {"showBannerAdState", "absent"}});

    // The difference that setClock() adds is negative here. Ads return, but the free hints read as
    // used up, so turning the date back wins no new ones.
    setClock({2026, 6, 13, 1});
    restart();
    EXPECT_TRUE(save()._strShowBannerAdState);
    EXPECT_TRUE(save().isFreeHintsUseUp()) << "the clock was set back";
}

TEST_F(SaveLoadTest, TheFirstOfAMonthDropsOldChallengeHistory) {
    const std::string history = "{[20261130]=5,[20261201]=2}";
    // The first of a month drops the month two before it and no other. 1 January 2027 removes
    // November; 1 February removes December and leaves November standing; on 2 February nothing
    // goes.
    const std::pair<LocalTime, std::string> cases[] = {
        {{2027, 1, 1, 9}, "{[20261201]=2}"}, {{2027, 2, 1, 9}, "{[20261130]=5}"}, {{2027, 2, 2, 9}, history}};
    for (const auto& [day, left] : cases) {
        setClock(day);
        load({{"challengeHistoryResult", history}});
        expectSaved({{"challengeHistoryResult", left}});
    }
}

TEST_F(SaveLoadTest, BoughtThemesAreRefundedOnce) {
    load({{"themesIDsGot", "{6,10}"}, {"coin", "10"}});
    // The first load already paid 1000 for the two themes on top of the 10 coins. A second refund
    // here would show as 2010.
    restart();
    EXPECT_EQ(balance(kCoin), 1010);
    EXPECT_TRUE(save().isThemeGot(6));
}

TEST_F(SaveLoadTest, WhoHadPassedEverythingMovesOnToNewLevels) {
    load();
    // One level in the middle of chapter 2 and the last of that chapter: the first moves on within
    // the chapter, to 100202, the second to the start of chapter 3.
    for (const int last : {100201, tableNormalModeChapter().find(2)->SectionIDs.back()}) {
        save().saveChapterSectionInfos(SectionRef{2, last});
        // No section means that no level is left. The next load finds that the tables do have one
        // after the last passed, and takes back the mark.
        save().saveChapterSectionInfos(std::nullopt);
        frame();
        restart();
        const SectionRef next = last == 100201 ? SectionRef{2, 100202} : SectionRef{3, 100301};
        EXPECT_EQ(save().getNewestSection(), next);
        expectSaved({{"sectionID", std::to_string(next.sectionID)}, {"passAllChapterSections", "no"}});
    }
}

TEST_F(SaveLoadTest, WithNoLevelLeftEveryLanguageDrawsOneThatExists) {
    for (const LanguageFlags& language : kLanguages) {
        save().saveCurLanguageInfos(language.ui, language.lib, language.saveSuffix);
        load();
        const auto last = findNormalSection(tableAllNormalSections().ids().back());
        save().saveChapterSectionInfos(SectionRef{last->ChapterID, last->ID});
        save().saveCurSectionAnswersWords({"CAT"});
        save().saveChapterSectionInfos(std::nullopt);
        // The level is drawn at random at a load, so one draw could hit an existing level by luck.
        for (int draw = 0; draw < 5; ++draw) {
            load();
            // The newest level stays the last one passed; only the current chapter and section
            // take the drawn level.
            EXPECT_EQ(save()._nSectionID, last->ID);
            EXPECT_EQ(save()._nCurChapterID, nHiddenLevelChapterID);
            EXPECT_TRUE(tableNormalModeCrossSection(save()._nCurSectionID)->find(save()._nCurSectionID))
                << language.lib;
            EXPECT_TRUE(save()._strPassAllChapterSections);
            EXPECT_TRUE(save()._tCurAnswersWords.empty());
        }
    }
}

}  // namespace
}  // namespace qm
