#include "player/PlayerTest.h"
#include "player/money/BalanceBook.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kSavedKey[] = "balanceBook";
const HttpReply kTaken{200, R"({"code":200})"};
const HttpReply kLost{0, "", {}, "reply lost"};

/// A book of its own over the save of a run, whose game time the test moves on.
class BalanceBookTest : public PlayerTest {
protected:
    BalanceBookTest() {
        load();
        _tBook.emplace(_tClock, _tSession);
    }

    BalanceBook& book() { return *_tBook; }

    /// Ends the frame, whose end commits the save, and starts a new run on it, as after a kill between two frames: what
    /// was under way is never answered.
    void restartBook() {
        frame();
        restart();
        _tSession = {};
        _tBook.emplace(_tClock, _tSession);
    }

    /// Makes a report the newest, and sends it.
    BalanceBook::Report send(const std::string& body = R"({"money":70})", double money = 70) {
        book().owe(body, money);
        const auto report = book().nextReport();
        EXPECT_TRUE(report);
        return report.value_or(BalanceBook::Report{});
    }

    /// As a login's merge does it.
    void signIn(const std::string& userId) {
        _tSession.signIn(userId);
        book().signIn(userId);
    }

    /// Signs in to "A", which has 50 withdrawn.
    void withdrawUnderA() {
        signIn("A");
        book().noteWithdrawn(50);
    }

private:
    MoneyClock _tClock;
    MoneySession _tSession;
    std::optional<BalanceBook> _tBook;
};

TEST_F(BalanceBookTest, WithdrawnDollarsCountForEveryAccountSignedInHereAndATakenReportClearsOnlyItsOwn) {
    withdrawUnderA();
    signIn("B");
    book().noteWithdrawn(50);
    EXPECT_EQ(book().withdrawnFor("A"), 100);
    EXPECT_EQ(book().withdrawnFor("B"), 50);
    EXPECT_EQ(book().withdrawnFor("C"), 0) << "an account never signed in here never held this device's balance";

    const BalanceBook::Report report = send();
    EXPECT_EQ(report.userId, "B");
    EXPECT_EQ(report.told, 50);
    book().noteWithdrawn(20);
    book().answered(report, kTaken);
    EXPECT_EQ(book().withdrawnFor("B"), 20) << "withdrawn while the report was under way";
    EXPECT_EQ(book().withdrawnFor("A"), 120);

    restartBook();
    EXPECT_EQ(book().withdrawnFor("A"), 120);
    EXPECT_EQ(book().withdrawnFor("B"), 20);
}

TEST_F(BalanceBookTest, DollarsWithdrawnBeforeAnySignInGoToTheFirstAccountAlone) {
    book().noteWithdrawn(50);
    restartBook();
    signIn("A");
    EXPECT_EQ(book().withdrawnFor("A"), 50);
    signIn("B");
    EXPECT_EQ(book().withdrawnFor("B"), 0);
}

TEST_F(BalanceBookTest, ReportsWaitForASignInAndGoOneAtATimeTheNewestFirst) {
    book().owe("1", 1);
    EXPECT_FALSE(book().nextReport());
    signIn("A");
    const BalanceBook::Report first = send("2", 2);
    book().owe("3", 3);
    book().owe("4", 4);
    EXPECT_FALSE(book().nextReport());
    book().answered(first, kTaken);
    EXPECT_EQ(book().nextReport().value_or(BalanceBook::Report{}).body, "4");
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
        {"taken", kTaken, 0, false, 0},
        {"taken as an empty 200", {200, ""}, 0, false, 0},
        {"another code in a 200", {200, R"({"code":500})"}, 50, true, 50},
        {"lost", kLost, 50, true, 50},
        {"a gateway's 502", {502, "<html>Bad gateway"}, 50, true, 50},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        deleteStr(kSavedKey);
        restartBook();
        withdrawUnderA();
        book().answered(send(), each.reply);
        EXPECT_EQ(book().withdrawnFor("A"), each.withdrawn);
        EXPECT_EQ(book().doubtEnds().size(), each.leavesDoubt ? 1u : 0u);
        frame(1);
        book().answered(send(), kTaken);
        EXPECT_EQ(book().withdrawnFor("A"), each.withdrawnAfterTheNext);
    }
}

TEST_F(BalanceBookTest, OnceTheMinuteOfALostReplyIsOverTheNewestGoesAgainOnceAndClearsTheDollars) {
    withdrawUnderA();
    frame(5);
    const double sentAt = run->engine.director.getRunSeconds();
    book().answered(send(), kLost);
    EXPECT_THAT(book().doubtEnds(), ElementsAre(sentAt + kDoubtSeconds));
    frame(kDoubtSeconds - 1);
    EXPECT_FALSE(book().oweAfterDoubt());

    frame(1);
    ASSERT_TRUE(book().oweAfterDoubt());
    const auto again = book().nextReport();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->body, R"({"money":70})");
    book().answered(*again, {200, R"({"code":500})"});
    EXPECT_FALSE(book().oweAfterDoubt()) << "its own minute has only begun";
    EXPECT_EQ(book().withdrawnFor("A"), 50);

    frame(kDoubtSeconds);
    book().answered(send(), kTaken);
    EXPECT_EQ(book().withdrawnFor("A"), 0);
    EXPECT_THAT(book().doubtEnds(), IsEmpty());
}

TEST_F(BalanceBookTest, AReportOfAnEarlierRunThatWasNeverAnsweredCountsAsLostAtTheStartOfThisOne) {
    withdrawUnderA();
    send();
    restartBook();
    EXPECT_THAT(book().doubtEnds(), ElementsAre(kDoubtSeconds));
    frame(kDoubtSeconds);
    EXPECT_FALSE(book().oweAfterDoubt()) << "no account is signed in";

    restartBook();
    signIn("A");
    book().answered(send(), kTaken);
    EXPECT_EQ(book().withdrawnFor("A"), 50);
    frame(kDoubtSeconds);
    ASSERT_TRUE(book().oweAfterDoubt());
    book().answered(send(), kTaken);
    EXPECT_EQ(book().withdrawnFor("A"), 0);

    restartBook();
    EXPECT_THAT(book().doubtEnds(), IsEmpty());
}

TEST_F(BalanceBookTest, WhatAnEarlierVersionSavedIsReadOnce) {
    const struct {
        const char* owner;
        const char* signsIn;
        double withdrawn;
    } cases[] = {{"A", "A", 50}, {"", "B", 50}, {"A", "B", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.owner);
        deleteStr(kSavedKey);
        saveTable("balanceReport", {{"user", each.owner}, {"report", R"({"money":70})"}, {"untold", 50}});
        restartBook();
        signIn(each.signsIn);
        EXPECT_EQ(book().withdrawnFor(each.signsIn), each.withdrawn);
        EXPECT_EQ(findStr("balanceReport"), std::nullopt);
        restartBook();
        EXPECT_EQ(book().withdrawnFor(each.signsIn), each.withdrawn);
    }
}

TEST_F(BalanceBookTest, BackOnTheSameAccountOnlyWhatChangedHereCountsOverItsFigureWhetherALostReportLandedOrNot) {
    const struct {
        const char* name;
        std::optional<HttpReply> reply;  ///< None: under way as the run ended.
        double backend;
        double earnedSince;
        double kept;
    } cases[] = {
        {"taken", kTaken, 70, 0, 70},
        {"taken, and $5 earned since", kTaken, 70, 5, 75},
        {"lost and never applied", kLost, 120, 0, 70},
        {"lost and applied", kLost, 70, 0, 70},
        {"lost, while another device withdrew $20", kLost, 100, 0, 50},
        {"under way as the run ended, and applied", std::nullopt, 70, 0, 70},
        {"under way as the run ended, and never sent", std::nullopt, 120, 5, 75},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        deleteStr(kSavedKey);
        restartBook();
        signIn("A");
        ASSERT_EQ(book().merge(120, 120), 120);
        book().noteWithdrawn(50);
        const BalanceBook::Report report = send();
        if (each.reply) book().answered(report, *each.reply);

        restartBook();
        signIn("A");
        EXPECT_EQ(book().merge(70 + each.earnedSince, each.backend), each.kept);
    }
}

TEST_F(BalanceBookTest, AfterASwitchAFigureLosesNoMoreOfTheWithdrawnDollarsThanThisDeviceLastToldIt) {
    signIn("A");
    book().merge(0, 0);
    signIn("B");
    book().merge(60, 60);
    book().noteWithdrawn(50);
    signIn("A");
    EXPECT_EQ(book().merge(10, 30), 30) << "A was told $0, and got $30 on another device";
    EXPECT_EQ(book().withdrawnFor("A"), 0) << "its figure can never hold them";

    signIn("B");
    EXPECT_EQ(book().withdrawnFor("B"), 50);
    EXPECT_EQ(book().merge(20, 70), 20) << "B's figure may still hold all of them";
    restartBook();
    signIn("A");
    EXPECT_EQ(book().merge(20, 30), 30) << "a switch: the larger of the two";
}

TEST_F(BalanceBookTest, AReportThatMayStillLandCountsAsToldUntilOneAfterItsMinuteIsTaken) {
    signIn("A");
    book().merge(0, 0);
    book().answered(send(R"({"money":60})", 60), kLost);
    signIn("B");
    ASSERT_EQ(book().merge(60, 0), 60);
    book().noteWithdrawn(50);
    signIn("A");
    EXPECT_EQ(book().merge(10, 60), 10) << "the lost report landed, and its figure holds the withdrawn dollars";
}

}  // namespace
}  // namespace qm
