/*
 * Checks the book that reports the device's dollars to the backend and merges them with the
 * account's figure, so that no dollar counts twice or gets lost. A changed balance makes a report
 * owed; a signed-in account lets it leave, after a read of the account's figures. Its reply either
 * settles it or leaves a doubt that lasts kDoubtSeconds, and a later merge weighs what was
 * reported, withdrawn and earned. The link, wallet, store and game time are fakes. The store
 * outlives a book, so a restarted one knows only what was saved.
 */
#include <gmock/gmock.h>

#include <optional>

#include "base/Json.h"
#include "player/money/BalanceBook.h"
#include "player/money/MoneyFakes.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The entry that the book itself writes; the helpers read and erase it directly.
constexpr char kSavedKey[] = "balanceBook";
const HttpReply kApplied{200, R"({"code":200})"};
// Counts as sent, since `wasSent` keeps its default: the backend may have applied the report
// although nothing came back.
const HttpReply kLost{0, "", {}, "reply lost"};

/// A book of its own over fakes: the test moves the game's time on, changes the balance and answers each report.
class BalanceBookTest : public testing::Test {
protected:
    BalanceBookTest() {
        // The book reads the account's figures before a report. Answering at once with unchanged
        // ones lets the tests deal with the reports alone; those about the reads set this to null
        // and answer by hand.
        fakes.link.answersReads = [this] { return unchangedFigures(fakes.store, _strSignedIn); };
        restartBook();
    }

    BalanceBook& book() { return *_tBook; }

    /// A new run on the same save, as after a kill: what was under way is never answered.
    void restartBook() {
        fakes.link.sent.clear();
        fakes.seconds = 0;
        // The old book goes before the session that it was given is replaced.
        _tBook.reset();
        _tSession.emplace(fakes.store);
        _tBook.emplace(fakes.ports(), *_tSession);
    }
    void forgetTheBook() {
        // Erased before the restart, because the new book starts from what the store holds.
        fakes.store.erase(kSavedKey);
        restartBook();
    }

    /// The balance becomes `money`: the book owes a report, which leaves if it may.
    void change(double money = 70) {
        fakes.wallet.balances[kType::kFinance::kMoney] = money;
        fakes.wallet.changed.emit();
    }
    /// The same, and the report must have left.
    void send(double money = 70) {
        const std::size_t before = fakes.link.sent.size();
        change(money);
        // A failed ASSERT leaves this helper only, so the calling test still runs on.
        ASSERT_EQ(fakes.link.sent.size(), before + 1) << "no report left";
    }
    void answer(const HttpReply& reply) { fakes.link.answer(reply); }
    /// The money in the oldest report unanswered; nothing when none is under way.
    std::optional<double> reportedMoney() const {
        if (fakes.link.sent.empty()) return std::nullopt;
        return parseJson(fakes.link.sent.front().body).value_or(Value())["money"].asNumber();
    }

    /// As a whole login does it.
    void signIn(const std::string& userId) {
        _tSession->signIn(userId);
        book().signIn(userId);
        // The automatic answers to reads name this account; figures of any other would be refused.
        _strSignedIn = userId;
    }
    /// Signs in to "A", which has 50 withdrawn.
    void withdrawUnderA() {
        signIn("A");
        book().noteWithdrawn(50);
    }

    /// The dollars withdrawn here that the account's figure may still hold, as the save keeps them.
    double withdrawn(const std::string& userId) const {
        // Read from the store and not from the book, so a sum that was never saved does not pass.
        for (const Value& account : fakes.store.read(kSavedKey)["accounts"].asTable().items()) {
            if (account["user"].toText() == userId) return account["withdrawn"].asNumber();
        }
        return 0;
    }

    FakePorts fakes;

private:
    std::string _strSignedIn;
    std::optional<MoneySession> _tSession;
    // Declared after the session, so that it is destroyed before it.
    std::optional<BalanceBook> _tBook;
};

TEST_F(BalanceBookTest, WithdrawnDollarsCountForEveryAccountSignedInHereAndATakenReportClearsOnlyItsOwn) {
    withdrawUnderA();
    signIn("B");
    book().noteWithdrawn(50);
    EXPECT_EQ(withdrawn("A"), 100);
    EXPECT_EQ(withdrawn("B"), 50);
    EXPECT_EQ(withdrawn("C"), 0) << "an account never signed in here never held this device's balance";

    send();
    // B's report covers the first 50 only. Its reply clears those and leaves the 20 withdrawn
    // since, while A's sum grows from 100 to 120 and is not cleared by a report of B.
    book().noteWithdrawn(20);
    answer(kApplied);
    EXPECT_EQ(withdrawn("B"), 20) << "withdrawn while the report was under way";
    EXPECT_EQ(withdrawn("A"), 120);

    restartBook();
    EXPECT_EQ(withdrawn("A"), 120);
    EXPECT_EQ(withdrawn("B"), 20);
}

TEST_F(BalanceBookTest, DollarsWithdrawnBeforeAnySignInGoToTheFirstAccountAlone) {
    // Nobody is signed in, so the sum is saved without an account and waits across the restart for
    // the first one.
    book().noteWithdrawn(50);
    restartBook();
    signIn("A");
    EXPECT_EQ(withdrawn("A"), 50);
    signIn("B");
    EXPECT_EQ(withdrawn("B"), 0);
}

TEST_F(BalanceBookTest, ReportsWaitForASignInAndGoOneAtATimeTheNewestFirst) {
    change(1);
    EXPECT_THAT(fakes.link.sent, IsEmpty());
    signIn("A");
    EXPECT_TRUE(book().isOwedOrInDoubt()) << "the login reports what waited for it";
    send(2);
    change(3);
    change(4);
    EXPECT_EQ(fakes.link.sent.size(), 1u);
    EXPECT_TRUE(fakes.link.sent.front().afterCommit);
    answer(kApplied);
    // The changes to 3 and 4 both waited for the reply. Only the newest goes; 3 is never reported.
    EXPECT_EQ(reportedMoney(), 4);
    EXPECT_EQ(fakes.link.sent.size(), 1u);
}

TEST_F(BalanceBookTest, AReportOwedWhileTheBalanceStoodForAnotherAccountIsNotSentToTheNext) {
    signIn("A");
    send(10);
    change(20);
    signIn("B");
    // The 20 is owed from A's time. The reply to A's report must not set it off now that B is
    // signed in, or B would be credited with A's balance.
    answer(kApplied);
    EXPECT_THAT(fakes.link.sent, IsEmpty()) << "A's next merge weighs what changed under it";
    signIn("A");
    change(30);
    EXPECT_EQ(reportedMoney(), 30);
}

TEST_F(BalanceBookTest, OnlyAReplyThatToldNothingLeavesADoubtInWhichATakenReportClearsNothing) {
    const struct {
        const char* name;
        HttpReply reply;
        double withdrawn;
        bool leavesDoubt;
        /// After a second report that is taken at once.
        double withdrawnAfterTheNext;
    } cases[] = {
        {"taken", kApplied, 0, false, 0},
        {"taken as an empty 200", {200, ""}, 0, false, 0},
        {"taken as a 200 that spells its code", {200, R"({"code":" 200 "})"}, 0, false, 0},
        {"taken as a 200 with no object", {200, "[1]"}, 0, false, 0},
        {"another code in a 200", {200, R"({"code":500})"}, 50, true, 50},
        {"a failing code in a 200 as text", {200, R"({"code":"E500","msg":"db"})"}, 50, true, 50},
        {"a failing word in a 200", {200, R"({"code":"fail"})"}, 50, true, 50},
        {"lost", kLost, 50, true, 50},
        {"a gateway's 502", {502, "<html>Bad gateway"}, 50, true, 50},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        forgetTheBook();
        withdrawUnderA();
        send();
        answer(each.reply);
        EXPECT_EQ(withdrawn("A"), each.withdrawn);
        EXPECT_EQ(book().doubtEndTimes().size(), each.leavesDoubt ? 1u : 0u);
        // One second on is still inside the doubt. A report taken now clears nothing, because the
        // earlier one may yet land over it.
        fakes.seconds += 1;
        send();
        answer(kApplied);
        EXPECT_EQ(withdrawn("A"), each.withdrawnAfterTheNext);
    }
}

TEST_F(BalanceBookTest, AReportWhoseRecordCouldNotBeSavedNeverLeftAndIsNotSentAgainAfterAMinute) {
    withdrawUnderA();
    send();
    HttpReply notSent = kLost;
    // The request never went out, so it cannot land later and there is no minute to wait for.
    notSent.wasSent = false;
    answer(notSent);
    EXPECT_THAT(book().doubtEndTimes(), IsEmpty()) << "nothing can land";
    fakes.seconds += kDoubtSeconds;
    book().checkAfterDoubt();
    EXPECT_THAT(fakes.link.sent, IsEmpty());
    send(60);
    EXPECT_EQ(reportedMoney(), 60) << "the next change sends the newest";
}

TEST_F(BalanceBookTest, OnceTheMinuteOfALostReplyIsOverTheNewestGoesAgainOnceAndClearsTheDollars) {
    withdrawUnderA();
    fakes.seconds = 5;
    send();
    answer(kLost);
    // The doubt runs from the moment of the reply, at 5 seconds, and not from the start of the
    // game.
    EXPECT_THAT(book().doubtEndTimes(), ElementsAre(5 + kDoubtSeconds));
    // One second short of the end, so the check must send nothing.
    fakes.seconds += kDoubtSeconds - 1;
    book().checkAfterDoubt();
    EXPECT_THAT(fakes.link.sent, IsEmpty());

    fakes.seconds += 1;
    book().checkAfterDoubt();
    EXPECT_EQ(reportedMoney(), 70);
    book().checkAfterDoubt();
    EXPECT_EQ(fakes.link.sent.size(), 1u) << "once";
    // The repeated report is itself left in doubt, which starts a new minute at this moment.
    answer({200, R"({"code":500})"});
    book().checkAfterDoubt();
    EXPECT_THAT(fakes.link.sent, IsEmpty()) << "its own minute has only begun";
    EXPECT_EQ(withdrawn("A"), 50);

    fakes.seconds += kDoubtSeconds;
    send();
    answer(kApplied);
    EXPECT_EQ(withdrawn("A"), 0);
    EXPECT_THAT(book().doubtEndTimes(), IsEmpty());
}

TEST_F(BalanceBookTest, AReportOfAnEarlierRunThatWasNeverAnsweredCountsAsLostAtTheStartOfThisOne) {
    withdrawUnderA();
    send();
    restartBook();
    // The new run's time begins at 0, so the whole wait starts again with it.
    EXPECT_THAT(book().doubtEndTimes(), ElementsAre(kDoubtSeconds));
    fakes.seconds = kDoubtSeconds;
    book().checkAfterDoubt();
    EXPECT_THAT(fakes.link.sent, IsEmpty()) << "no account is signed in";

    restartBook();
    signIn("A");
    // Sent at 0 seconds, with the unanswered report still in doubt. It is taken but clears
    // nothing; only the one that the check sends after the wait clears the 50.
    send();
    answer(kApplied);
    EXPECT_EQ(withdrawn("A"), 50);
    fakes.seconds = kDoubtSeconds;
    book().checkAfterDoubt();
    answer(kApplied);
    EXPECT_EQ(withdrawn("A"), 0);

    restartBook();
    EXPECT_THAT(book().doubtEndTimes(), IsEmpty());
}

TEST_F(BalanceBookTest, WhatAnEarlierVersionSavedIsReadOnce) {
    const struct {
        const char* owner;
        const char* signsIn;
        // The owner gets the 50 back, a sum without an owner goes to the first account that signs
        // in, and another account gets none of A's.
        double withdrawn;
    } cases[] = {{"A", "A", 50}, {"", "B", 50}, {"A", "B", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.owner);
        fakes.store.erase(kSavedKey);
        fakes.store.write("balanceReport", {{"user", each.owner}, {"report", R"({"money":70})"}, {"untold", 50}});
        restartBook();
        signIn(each.signsIn);
        EXPECT_EQ(withdrawn(each.signsIn), each.withdrawn);
        EXPECT_TRUE(fakes.store.read("balanceReport").isNil());
        // The old entry is gone by now, so this book must find the same sum in its own entry,
        // neither lost nor doubled.
        restartBook();
        EXPECT_EQ(withdrawn(each.signsIn), each.withdrawn);
    }
}

TEST_F(BalanceBookTest, AReadThatTellsNothingOfTheAccountsFiguresLeavesTheReportOwedForTheNextChangeOrLogin) {
    const struct {
        const char* name;
        HttpReply read;
        bool switches = false;  ///< A switch of account begins while the read is under way.
    } cases[] = {
        {"a 500", {500, "Internal Server Error"}},
        {"lost", kLost},
        {"no user", {200, R"({"code":200})"}},
        {"another account's figures", loginReplyOf("B", 0, 10)},
        {"a switch began meanwhile", loginReplyOf("A", 0, 10), true},
        {"money that reads as no number", {200, R"({"code":200,"data":{"user_id":"A","coin":0,"money":"120,00"}})"}},
        {"coins below nothing", {200, R"({"code":200,"data":{"user_id":"A","coin":-5,"money":10}})"}},
    };
    fakes.link.answersReads = nullptr;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        forgetTheBook();
        signIn("A");
        change(70);
        ASSERT_EQ(fakes.link.reads.size(), 1u);
        // The reply names A, but by the time it comes the session stands for B.
        if (each.switches) signIn("B");
        fakes.link.answerRead(each.read);
        EXPECT_THAT(fakes.link.sent, IsEmpty()) << "no report on figures that are not the account's";
        EXPECT_THAT(fakes.link.reads, IsEmpty()) << "not read again at once";
        EXPECT_TRUE(book().isOwedOrInDoubt()) << "a login reports it";
        EXPECT_EQ(fakes.wallet.balance(kType::kFinance::kMoney), 70);

        // A fresh sign-in ends the case that switched to B; the change after it asks for a new
        // read.
        signIn("A");
        change(60);
        fakes.link.answerRead(loginReplyOf("A", 0, 0));
        EXPECT_EQ(reportedMoney(), 60);
    }
}

TEST_F(BalanceBookTest, AReadKeepsTheSessionThatItBringsAndTheReportsGoUnderIt) {
    fakes.link.answersReads = nullptr;
    signIn("A");
    change(70);
    HttpReply read = loginReplyOf("A", 0, 0);
    read.headers = {{"Set-Cookie", "session=renewed; HttpOnly; Path=/"}};
    fakes.link.answerRead(read);
    EXPECT_EQ(fakes.store.sessionCookie, "session=renewed; HttpOnly; Path=/");
    EXPECT_EQ(reportedMoney(), 70);
    answer(kApplied);
    fakes.seconds += 1;
    change(60);
    // The answered read has left the list, so this one is new: the second report also asks for the
    // figures first, under the session kept from the reply.
    EXPECT_EQ(fakes.link.reads.size(), 1u) << "the account still holds the session";
}

TEST_F(BalanceBookTest, BackOnTheSameAccountOnlyWhatChangedHereCountsOverItsFigureWhetherALostReportLandedOrNot) {
    const struct {
        const char* name;
        std::optional<HttpReply> reply;  ///< None: under way as the run ended.
        double backend;
        double earnedSince;
        double kept;
    } cases[] = {
        {"taken", kApplied, 70, 0, 70},
        {"taken, and $5 earned since", kApplied, 70, 5, 75},
        {"lost and never applied", kLost, 120, 0, 70},
        {"lost and applied", kLost, 70, 0, 70},
        {"lost, while another device withdrew $20", kLost, 100, 0, 50},
        {"under way as the run ended, and applied", std::nullopt, 70, 0, 70},
        {"under way as the run ended, and never sent", std::nullopt, 120, 5, 75},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        forgetTheBook();
        signIn("A");
        ASSERT_EQ(book().merge("A", 120, 120), 120);
        book().noteWithdrawn(50);
        send();
        if (each.reply) answer(*each.reply);

        restartBook();
        signIn("A");
        // The merge adds to the backend's figure what changed here since the two last agreed.
        // Never applied: 120 and a change of -50 give 70. Applied: 70 matches the report, so
        // nothing has changed since and 70 stays. With $20 withdrawn elsewhere, 100 - 50 leaves
        // 50. Never sent, with $5 earned: 120 - 45 is 75.
        EXPECT_EQ(book().merge("A", 70 + each.earnedSince, each.backend), each.kept);
    }
}

TEST_F(BalanceBookTest, AFigureKeptInCentsShowsTheReportWhetherItsReplyWasLostOrTaken) {
    const struct {
        const char* name;
        HttpReply reply;
        double backend;
    } cases[] = {
        {"lost, rounded up", kLost, 60.01},
        {"lost, rounded down", kLost, 60.00},
        {"taken, rounded up", kApplied, 60.01},
        {"taken, rounded down", kApplied, 60.00},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        forgetTheBook();
        signIn("A");
        ASSERT_EQ(book().merge("A", 10, 10), 10);
        // Half a cent, which a figure kept in cents can show as 60.00 or 60.01. If a lost report
        // were not recognised in it, the rise from 10 would count again: 60.00 + 50.005 would make
        // 110.005.
        send(60.005);
        answer(each.reply);

        restartBook();
        signIn("A");
        EXPECT_EQ(book().merge("A", 60.005, each.backend), 60.005) << "the device's change counts once";
    }
}

TEST_F(BalanceBookTest, AfterASwitchAFigureLosesNoMoreOfTheWithdrawnDollarsThanThisDeviceLastToldIt) {
    signIn("A");
    book().merge("A", 0, 0);
    signIn("B");
    book().merge("B", 60, 60);
    book().noteWithdrawn(50);
    signIn("A");
    // The 50 also stand against A, but A was last told 0, so its figure of 30 cannot contain them
    // and loses nothing. The larger of 10 and 30 is kept.
    EXPECT_EQ(book().merge("A", 10, 30), 30) << "A was told $0, and got $30 on another device";
    EXPECT_EQ(withdrawn("A"), 0) << "its figure can never hold them";

    signIn("B");
    EXPECT_EQ(withdrawn("B"), 50);
    // B was told 60, enough to hold all 50: 70 - 50 is 20, the same as the device has.
    EXPECT_EQ(book().merge("B", 20, 70), 20) << "B's figure may still hold all of them";
    restartBook();
    signIn("A");
    EXPECT_EQ(book().merge("A", 20, 30), 30) << "a switch: the larger of the two";
}

TEST_F(BalanceBookTest, DollarsCreditedToAnAccountThatTheBalanceNoLongerStandsForCountAtItsNextMergeOnce) {
    signIn("A");
    book().merge("A", 10, 10);
    signIn("B");
    book().merge("B", 300, 300);
    // A's claim was accepted once the balance stood for B.
    book().noteEarnedFor("A", 2);
    EXPECT_EQ(book().merge("B", 300, 300), 300) << "B claimed nothing";
    restartBook();
    signIn("A");
    // The 2 dollars join A's figure before the comparison: 10 + 2 is 12, which is more than the 5
    // here. The merge after it no longer has them to add.
    EXPECT_EQ(book().merge("A", 5, 10), 12) << "a switch: the larger of the balance and the figure with them";
    EXPECT_EQ(book().merge("A", 5, 10), 5) << "counted once";
}

TEST_F(BalanceBookTest, AReportThatNeverLeftIsOwedAgainAndGoesWithTheNextChangeOrTheNextLoginNeverByItself) {
    signIn("A");
    book().merge("A", 120, 120);
    const HttpReply neverLeft{.error = "not sent: the save could not be written", .wasSent = false};
    send(70);
    answer(neverLeft);
    EXPECT_TRUE(fakes.link.sent.empty()) << "not again at once, while the save may still fail";
    fakes.seconds = 2 * kDoubtSeconds;
    book().checkAfterDoubt();
    EXPECT_TRUE(fakes.link.sent.empty()) << "it left no doubt";
    EXPECT_TRUE(book().isOwedOrInDoubt()) << "a login reports it";
    restartBook();
    // What is merely owed does not outlive the run; a doubt would have.
    EXPECT_FALSE(book().isOwedOrInDoubt()) << "nothing of it was in doubt";

    signIn("A");
    send(70);
    answer(neverLeft);
    send(60);
    EXPECT_EQ(reportedMoney(), 60);
    answer(kApplied);
    EXPECT_EQ(book().merge("A", 60, 60), 60) << "in step with the report taken";

    // One owed while the one before waited for its commit goes once that commit fails.
    send(50);
    change(40);
    answer(neverLeft);
    EXPECT_EQ(reportedMoney(), 40);
}

TEST_F(BalanceBookTest, AReportThatNeverLeftLeavesTheMostThatTheFigureWasToldAsItWas) {
    signIn("A");
    book().merge("A", 120, 120);
    send(200);
    answer({.error = "not sent: the save could not be written", .wasSent = false});
    signIn("B");
    book().merge("B", 200, 200);
    book().noteWithdrawn(180);
    signIn("A");
    // Only the 120 that A was told can come off its figure: 150 - 120 is 30. Had the report of 200
    // counted as told, all 180 would come off and the device's 20 would be kept.
    EXPECT_EQ(book().merge("A", 20, 150), 30) << "A was told $120 at most, and got $30 on another device";
    EXPECT_EQ(withdrawn("A"), 120);
}

TEST_F(BalanceBookTest, AReportThatMayStillLandCountsAsToldUntilOneAfterItsMinuteIsTaken) {
    signIn("A");
    book().merge("A", 0, 0);
    send(60);
    // From here A may have been told 60 as well as the 0 of the merge, since the report can still
    // be applied.
    answer(kLost);
    signIn("B");
    ASSERT_EQ(book().merge("B", 60, 0), 60);
    book().noteWithdrawn(50);
    signIn("A");
    // 60 - 50 leaves 10. Measured by the 0 that A was last known to hold, the figure would keep
    // all 60, with the withdrawn dollars in it.
    EXPECT_EQ(book().merge("A", 10, 60), 10) << "the lost report landed, and its figure holds the withdrawn dollars";
}

TEST_F(BalanceBookTest, AnAnsweredReportLeavesTheFiguresOfTheOthersThatMayStillBeApplied) {
    signIn("A");
    book().merge("A", 120, 120);
    send(60);
    answer(kLost);
    send(70);
    answer(kApplied);

    // Taken inside the minute of the lost one, which the backend may still apply over it.
    restartBook();
    signIn("A");
    // The figure of 60 is matched with the lost report and not with the 70 taken after it. The
    // device has gone from 60 to 70 since that report, so 60 + 10 is 70; measured from 70, the
    // result would be 60.
    EXPECT_EQ(book().merge("A", 70, 60), 70)
        << "the figure shows the lost report, and the device changed nothing since";
}

TEST_F(BalanceBookTest, AMergeForgetsNoReportThatMayStillLand) {
    signIn("A");
    book().merge("A", 0, 0);
    send(60);
    answer(kLost);
    signIn("A");
    // The figure still shows 0, which does not prove that the report of 60 failed. The book has to
    // remember it past this merge, so that at the last one 50 come off the 60.
    book().merge("A", 60, 0);
    signIn("B");
    book().merge("B", 60, 60);
    book().noteWithdrawn(50);
    signIn("A");
    EXPECT_EQ(book().merge("A", 10, 60), 10) << "the lost report landed after the merge that did not show it";
}

}  // namespace
}  // namespace qm
