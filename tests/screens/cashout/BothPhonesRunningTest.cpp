#include "support/game/RunningPhonesTest.h"

// Both phones of one account running at once, neither started again until the end: a report reads the account's
// figures first, and a request asks the account's orders after its submit, so neither phone undoes what the other did.

namespace qm {
namespace {

using BothPhonesRunningTest = RunningPhonesTest;

/// The account, on the backend and on each phone once started again.
#define EXPECT_EVERYWHERE(dollars)                      \
    do {                                                \
        EXPECT_DOUBLE_EQ(moneyOnTheBackend(), dollars); \
        EXPECT_DOUBLE_EQ(phone(kA).money(), dollars);   \
        EXPECT_DOUBLE_EQ(phone(kB).money(), dollars);   \
    } while (false)

TEST_F(BothPhonesRunningTest, DollarsWithdrawnOnOneNeverComeBackByTheOthersReport) {
    startBoth(120);
    phone(kA).withdraw50();
    ASSERT_EQ(phone(kA).money(), 70);
    ASSERT_EQ(moneyOnTheBackend(), 70);
    phone(kB).earn(0.01);
    EXPECT_DOUBLE_EQ(phone(kB).money(), 70.01) << "B counted its cent over the account's figure";
    EXPECT_DOUBLE_EQ(moneyOnTheBackend(), 70.01);
    startBothAgain();
    EXPECT_EQ(orders(), 1u);
    EXPECT_EVERYWHERE(70.01);
}

TEST_F(BothPhonesRunningTest, ARequestDialogOpenedBeforeTheOtherOrderedSendsNoSecondOrder) {
    startBoth(120);
    phone(kB).openRequestDialog();
    phone(kA).withdraw50();
    ASSERT_EQ(moneyOnTheBackend(), 70);
    phone(kB).submit();
    startBothAgain();
    EXPECT_EQ(orders(), 1u) << "the list asked after the submit shows A's order in process";
    EXPECT_EVERYWHERE(70);
}

TEST_F(BothPhonesRunningTest, ARequestIsWeighedAgainstTheAccountsFiguresNotWhatThePhoneStillShows) {
    startBoth(60);
    phone(kA).withdraw50();
    ASSERT_TRUE(payOrders());
    ASSERT_EQ(phone(kB).money(), 60) << "B has not heard of it";
    phone(kB).withdraw50();
    EXPECT_EQ(orders(), 1u) << "the account held $10";
    EXPECT_EQ(phone(kB).money(), 10);
    startBothAgain();
    EXPECT_EVERYWHERE(10);
}

TEST_F(BothPhonesRunningTest, WhatBothEarnIsKeptWhicheverReportsLast) {
    startBoth(120);
    phone(kA).earn(5);
    phone(kB).earn(5);
    EXPECT_DOUBLE_EQ(moneyOnTheBackend(), 130);
    startBothAgain(kB);
    EXPECT_EVERYWHERE(130);
}

TEST_F(BothPhonesRunningTest, PlayedOneAfterTheOtherTheAccountEndsAtWhatBothEarnedLessWhatBothWithdrew) {
    startBoth(120);
    phone(kA).withdraw50();
    phone(kB).startAgain();
    EXPECT_EQ(phone(kB).money(), 70);
    phone(kB).earn(5);
    phone(kA).startAgain();
    EXPECT_EQ(phone(kA).money(), 75);
    startBothAgain();
    EXPECT_EVERYWHERE(75);
}

}  // namespace
}  // namespace qm
