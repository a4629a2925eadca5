/*
 * Checks whose record of the player's progress holds when the device and the server differ, and
 * when the device uploads its own. An interceptor on the run's HTTP client notes each upload and
 * can refuse it or answer in the server's place, while the sandbox keeps what does arrive. The
 * tests let the two sides drift apart through refused uploads or a record put directly on the
 * server; a restart and a login then decide. Whether the last record was acknowledged, who has
 * more levels and whose record it is all weigh in.
 */
#include "base/Json.h"
#include "player/PlayerTest.h"
#include "player/money/MoneyLedger.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Starts each test loaded and logged in, with one user on the sandbox.
class UserGameDataTest : public PlayerTest {
protected:
    UserGameDataTest() {
        load();
        login();
    }

    static bool isUpload(const HttpRequest& request) {
        return request.method == "PUT" && request.path() == "/qv/client/data/test";
    }
    /// Treats every upload from now on this way, and notes the bombs that it carries.
    void interceptUploads(HttpInterception treatment = {}) {
        // The interceptor belongs to the HTTP client of the present run. A restart makes a new
        // client, so uploads pass again from then on and are no longer noted.
        run->http.setInterceptor([this, treatment](const HttpRequest& request) {
            if (!isUpload(request)) return HttpInterception{};
            bombsSent.push_back((*parseJson(request.body))["bombToolCount"].asInt());
            return treatment;
        });
    }

    static void clearLevelsUpTo(int sectionID) {
        // The levels of chapter 1 are numbered in a row from 100101, so reaching 100105 means 4
        // levels passed. recordAt() counts the same way, which keeps both sides comparable.
        save()._OverLevelCount = sectionID - 100101;
        save().saveChapterSectionInfos(SectionRef{1, sectionID});
    }
    static void chooseLanguage(const char* flag) {
        save().saveCurLanguageInfos(flag, flag, languageOfFlag(flag).saveSuffix);
        save().loadSavings();
    }
    static Table recordAt(int sectionID) {
        return {{"overLevelCount", sectionID - 100101}, {"levelInfo", Table{{"_nSectionID", sectionID}}}};
    }
    void playElsewhereUpTo(int sectionID) {
        // Goes past the save manager, so the device knows nothing of the record that the server
        // now holds.
        AccountClient::getInstance().putUserGameData(toJson(recordAt(sectionID)), {});
        frame();
    }
    Value onServer() { return sandbox->userGameData(sandbox->userIds().front()); }

    std::vector<int> bombsSent;
};

TEST_F(UserGameDataTest, AReceivedRecordWinsExceptForSmallerToolCountsAndNonsense) {
    clearLevelsUpTo(100105);
    save().addRandomTool(5);
    // The record has 2 levels against the device's 4 and wins all the same. Its 2 random tools are
    // fewer than the 5 held here and are passed over; the 7 bombs are taken.
    save().setUserInfo(recordAt(100103).set("randomToolCount", 2).set("bombToolCount", 7), true);
    EXPECT_EQ(save()._OverLevelCount, 2);
    EXPECT_EQ(save()._nSectionID, 100103);
    EXPECT_EQ(save().getRandomTool(), 5);
    EXPECT_EQ(save().getBombTool(), 7);

    const Table before = save().getUserInfo();
    // Each value is unusable in its own way: a level that does not exist, a count that is text, a
    // negative count and a number in place of a table. None may change anything.
    save().setUserInfo(recordAt(999999).set("overLevelCount", "x").set("pointToolCount", -4).set("shareInfo", 3), true);
    EXPECT_EQ(save().getUserInfo(), before);
}

TEST_F(UserGameDataTest, NoReloadUndoesWhatThisDeviceDid) {
    save().setUserInfo(recordAt(100102).set("bombToolCount", 3), true);
    // Leaves 2 of the 3 bombs received. A load that laid the received record over the save again
    // would bring back the third.
    save().subBombTool(1);
    clearLevelsUpTo(100104);
    save().saveCurSectionAnswersWords({"CAT"});
    const Table played = save().getUserInfo();
    load();
    EXPECT_EQ(save().getUserInfo(), played);
    restart();
    EXPECT_EQ(save().getUserInfo(), played);
    EXPECT_EQ(save().getBombTool(), 2);
}

TEST_F(UserGameDataTest, EachLanguageKeepsItsProgressAndPaidLevel) {
    save().setUserInfo(recordAt(100104).set("openLevelId", 100104), true);
    chooseLanguage("FR");
    EXPECT_EQ(save()._nSectionID, 100101);
    EXPECT_EQ(save().openLevelId, 0);
    clearLevelsUpTo(100102);
    frame();
    restart();
    // The restart and the login happen with French chosen, so the English level and its paid level
    // have to come through both unseen.
    login();

    chooseLanguage("EN");
    EXPECT_EQ(save()._nSectionID, 100104);
    EXPECT_EQ(save().openLevelId, 100104);
    expectSaved({{"sectionIDFR", "100102"}});
}

TEST_F(UserGameDataTest, TheDevicesCopyFollowsTheRecordEvenAfterSomeoneElseWroteIt) {
    const auto cachedBombs = [] { return (*parseJson(getStr("userGameDataCache", "")))["bombToolCount"].asInt(); };
    save().addBombTool(2);
    frame();
    EXPECT_EQ(cachedBombs(), save().getBombTool());
    // Written behind the save manager's back. The next frame must put the copy right although the
    // record itself has not changed.
    setStr("userGameDataCache", "{}");
    frame();
    EXPECT_EQ(cachedBombs(), save().getBombTool());
}

TEST_F(UserGameDataTest, TheEnergyClockIsSavedWithItsStampEveryTenSecondsOrWithAnyOtherChange) {
    // What a run cut short at this moment would find.
    const auto saved = [] {
        const int seconds = (*parseJson(getStr("userGameDataCache", "")))["AddStrangthTime"].asInt();
        return std::pair<int, std::int64_t>(seconds, std::stoll(getStr("addStrangthOffTime", "0")));
    };
    // One second of play: the clock, the seconds counted and their stamp move together, and a
    // frame follows.
    const auto tick = [&] {
        clock.advance(1);
        ++save().AddStrangthTime;
        save().saveAddStrangthOffTimes(true);
        frame(1);
    };
    // Lets a pending ten-second wait run out, so that the ticks are counted from a fresh write.
    frame(10);
    const auto before = saved();
    for (int second = 1; second < 10; ++second) tick();
    // Seconds and stamp are compared as a pair: after nine ticks both must still be the old ones,
    // after the tenth both new.
    EXPECT_EQ(saved(), before);
    tick();
    EXPECT_EQ(saved(), std::pair(before.first + 10, clock.now()));

    tick();
    // The eleventh second is not due by itself; the bomb's change takes it along.
    save().addBombTool(1);
    frame();
    EXPECT_EQ(saved(), std::pair(before.first + 11, clock.now()));

    // Without the argument that tick() passes, the stamp reaches the store with no frame between.
    clock.advance(1);
    save().saveAddStrangthOffTimes();
    EXPECT_EQ(saved().second, clock.now()) << "the stamp of energy granted is written at once";
}

TEST_F(UserGameDataTest, UploadsGoOneAtATimeAndTheLastFinishesAtQuit) {
    interceptUploads();
    // No frame runs here, so the first upload is not yet answered and the next two changes wait.
    // The shutdown sends the state as it then is, with 3 bombs and the word; a record with 2 never
    // goes out.
    for (int bomb = 0; bomb < 3; ++bomb) save().addBombTool(1);
    EXPECT_THAT(bombsSent, ElementsAre(1));
    save().saveCurSectionAnswersWords({"CAT"});
    run->player->shutdown();
    EXPECT_THAT(bombsSent, ElementsAre(1, 3));
    EXPECT_EQ(onServer()["levelInfo"]["_tCurAnswersWords"][1], "CAT");
}

TEST_F(UserGameDataTest, ARecordIsSentAgainUntilItIsAcknowledged) {
    // A 204 does not count as an acknowledgement. The first check below sends the record again,
    // and once that is accepted the later checks send nothing.
    interceptUploads(HttpInterception::answer(204));
    save().addBombTool(1);
    frame();
    interceptUploads();
    for (int check = 0; check < 3; ++check) {
        user().checkSynDataToServer();
        frame();
    }
    EXPECT_THAT(bombsSent, ElementsAre(1, 1));
}

TEST_F(UserGameDataTest, TheNextLoginKeepsAndSendsAnUnacknowledgedRecord) {
    save().addBombTool(3);
    frame();
    interceptUploads(HttpInterception::refuse());
    // The device now holds 2 bombs and the server 3. As the 2 were never acknowledged, the login
    // must keep them and upload them.
    save().subBombTool(1);
    frame();
    restart();
    login();
    EXPECT_EQ(save().getBombTool(), 2);
    EXPECT_EQ(onServer()["bombToolCount"], 2);
}

TEST_F(UserGameDataTest, TheServerWinsOverAnAcknowledgedRecord) {
    clearLevelsUpTo(100105);
    frame();
    playElsewhereUpTo(100102);
    restart();
    // The energy clock runs on before the login. That alone must not pass for unsent progress, or
    // the device's 100105 would win over the server's 100102.
    save().AddStrangthTime += 2;
    login();
    EXPECT_EQ(save()._nSectionID, 100102);
}

TEST_F(UserGameDataTest, TheServerWinsWithMoreLevelsAndIsNotOverwrittenBeforeTheLogin) {
    playElsewhereUpTo(100105);
    interceptUploads(HttpInterception::refuse());
    clearLevelsUpTo(100103);
    restart();
    // A change before the login, in a run whose uploads are no longer refused. Sending it would
    // put this device's 2 levels over the 4 on the server.
    finance().addValueByFinanceType(kStrength, 1);
    frame();
    login();
    EXPECT_EQ(save()._nSectionID, 100105);
}

TEST_F(UserGameDataTest, AnotherUsersRecordWinsWhateverTheDeviceHolds) {
    interceptUploads(HttpInterception::refuse());
    clearLevelsUpTo(100105);
    // Each balance takes the larger side: 500 coins here against 300, and 2.5 of money against
    // none here.
    const MergedBalances merged = MoneyLedger::getInstance().signIn({"77", 300, 2.5});
    user().setUserTable(Table{{"user_id", 77}, {"coin", merged.coins}, {"money", merged.money}});
    // Fewer levels than the device holds, and the device's own record was never acknowledged.
    // Neither counts, because that record belongs to another user.
    user().setUserGameData(recordAt(100102));
    EXPECT_EQ(save()._nSectionID, 100102);
    EXPECT_EQ(user().getUserTable().coin, 500) << "the larger balance wins";
    EXPECT_EQ(balance(kMoney), 2.5);
}

}  // namespace
}  // namespace qm
