/*
 * Plays cash-outs through the real screens against the sandbox backend and checks what is sent,
 * what is charged and what the player is told. Each test starts from the fixture's $120 and 6500
 * brilliance. Requests go out as PUT and order lists as POST, so a test picks by method which of
 * them is delayed, refused or falsified, and sets that up before the step that sends it. Checks
 * then compare the journal of toasts and HTTP bodies with the balances and the visible widgets.
 */
#include "screens/cashout/WithdrawalTest.h"

#include "base/TempDir.h"
#include "host/HostTypes.h"
#include "player/money/FailureRules.h"
#include "player/save/SaveManager.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Follows one order from choice to payment. The balance falls from 120 to 70 when the order is
// accepted, not when it is paid, and the paid notice must survive a restart without being shown
// again.
TEST_F(WithdrawalTest, AnOrderIsRequestedListedAndAnnouncedOnceWhenPaid) {
    choose("Button_12");
    EXPECT_THAT(textOf("GameWithdrawal", "Text_2"), testing::HasSubstr("no real money"));
    // The spaces around the address must not reach the backend: the body checked below holds it
    // trimmed.
    submit(" a@example.org ");
    EXPECT_THAT(
        ordersSent(),
        ElementsAre(Table{{"wd_note", "wd_note_large"}, {"wd_type", 1}, {"account", "a@example.org"}, {"amount", 50}}));
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_TRUE(isVisible("GameWithdrawalWait", "waitNode"));

    tap("GameWithdrawalWait", "Button_1");
    wait(0.5);
    tap("Withdrawal", "Button_13");
    wait(0.5);
    EXPECT_EQ(textOf("WithdrawalHistory", "HistoryItem_1/Text_1"), "Cashing out for $50 is under processing.");

    ASSERT_TRUE(sandbox().markWithdrawalPaid(sandbox().userIds().front()));
    // The first start after the payment shows the notice; the second, on the same save, must
    // remember that it was shown.
    for (const bool isAnnounced : {true, false}) {
        quit();
        startAtHome();
        wait(0.5);
        EXPECT_EQ(isOpen("GameWithdrawalFinish"), isAnnounced);
    }
}

TEST_F(WithdrawalTest, AnAcceptedOrderIsPendingAtOnceEvenIfTheListNeverComes) {
    choose("Button_11");
    // Lists asked before the request still come through; those after it are refused. The pending
    // state checked below can thus come only from the accepted request itself.
    interfereAfterTheRequest(HttpInterception::refuse());
    submit();
    EXPECT_EQ(balance("UserMoney"), 119);
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
    EXPECT_TRUE(isVisible("Withdrawal", "img_card_black_12"));

    // With an order pending, the same button that otherwise opens the request dialog must not open
    // it.
    tap("Withdrawal", "Button_13");
    EXPECT_FALSE(isOpen("GameWithdrawal"));
}

TEST_F(WithdrawalTest, ARequestThatItsItemDoesNotAskForSaysSoSendsNothingAndClosesItsDialog) {
    // The large item asks for $50, so a dialog opened for $20 no longer matches what the rules
    // offer, though the balance would cover it.
    openRequestDialog({kLargeNote, 20});
    clearJournal();
    submit();
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre(testing::HasSubstr("no longer offered")));
    EXPECT_THAT(ordersSent(), testing::IsEmpty());
    EXPECT_FALSE(isOpen("GameWithdrawal"));
    EXPECT_EQ(balance("UserMoney"), 120);
}

TEST_F(WithdrawalTest, AStarterRequestIsLoggedOnceAtEachSubmitAlsoWhenItsOrdersCannotBeReadFirst) {
    // A run in which no order list can be read, not even the one of the start.
    quit();
    driver();
    // The answer is a successful reply whose body is no order list, so the orders stay unknown
    // rather than empty. Requests themselves are not intercepted: that none is sent is the game's
    // own decision.
    interfere("POST", HttpInterception::answer(200, "<html>"));
    startAtHome();
    openRequestDialog({kSmallNote, 1});
    clearJournal();
    submit();
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre(testing::HasSubstr("could not be checked")));
    EXPECT_THAT(ordersSent(), testing::IsEmpty());
    EXPECT_EQ(std::ranges::count(events("AFB"), "1_cash_out_waiting"), 1);

    stopInterfering();
    // The dialog is still open after the failed check, so the same request can be submitted again
    // once lists can be read. The journal was not cleared in between, hence the count of 2 for two
    // submits, of which one sent an order.
    submit("", "");
    EXPECT_EQ(ordersSent().size(), 1u);
    EXPECT_EQ(std::ranges::count(events("AFB"), "1_cash_out_waiting"), 2);
    EXPECT_EQ(balance("UserMoney"), 119);
}

TEST_F(WithdrawalTest, ARequestLeavesAfterAListWhoseNumbersAreTextsKeyedByPositionOrThatWritesNoOrdersInAnyForm) {
    const std::pair<const char*, bool> lists[] = {
        // A paid order, which is announced once.
        {R"({"code":200,"data":[{"wd_note":"wd_note_large","amount":"50.00","apply_ts":"1700000000",)"
         R"("finished_ts":"1700000500","status":"1"}]})",
         true},
        {R"({"code":"200","data":[{"wd_note":"wd_note_small","amount":" 1 ","apply_ts":"1.7e9","status":"1"}]})",
         false},
        // Keyed by position, its times in milliseconds.
        {R"({"code":200,"data":{"0":{"wd_note":"wd_note_large","amount":50,"apply_ts":1700000000000,)"
         R"("finished_ts":1700000500000,"status":1}}})",
         true},
        {R"({"code":200,"data":null})", false},
        {R"({"code":200,"data":{}})", false},
        {R"({"code":"200","data":[]})", false},
    };
    // Each list must be read well enough to let the $50 request leave, since an unreadable one
    // would stop it with a toast. A paid large order does not block another large one, so the
    // balance ends at 70 in each case.
    for (const auto& [list, isAnnounced] : lists) {
        SCOPED_TRACE(list);
        // A new player each time, whose lists all come so.
        quit();
        const TempDir folder;
        // A fresh data folder means a fresh save, so neither an earlier announcement nor an
        // earlier balance carries over.
        options.game.dataFolder = folder.path();
        driver();
        interfere("POST", HttpInterception::answer(200, list));
        // Called again by hand to give the new player the starting money. It must follow the
        // interception, as it also starts the game, whose first list is to come in this form too.
        SetUp();
        wait(0.5);
        EXPECT_EQ(isOpen("GameWithdrawalFinish"), isAnnounced);
        // The notice lies over the home screen and is dismissed before the request dialog is
        // opened.
        if (isAnnounced) tap("GameWithdrawalFinish", "Button_1");
        openRequestDialog();
        clearJournal();
        submit();
        EXPECT_THAT(journalOf("toast", "text"), ElementsAre());
        EXPECT_EQ(ordersSent().size(), 1u);
        EXPECT_EQ(balance("UserMoney"), 70);
        // The game has to stop before the folder goes out of scope at the end of this pass.
        quit();
    }
}

TEST_F(WithdrawalTest, ASubmitWhileAnOrderIsInProcessSendsNothingAndThePlayerHearsWhy) {
    // Also clears the journal, so the toast below is the only one since the dialog opened. The
    // delayed list that it arranges is replaced by the next call, as one interception is kept for
    // each method.
    openTheDialogWithTheOrdersUnread();
    // Another device's order, in process, which the list asked before the request shows.
    interfere("POST",
              HttpInterception::answer(
                  200, R"({"code":200,"data":[{"wd_note":"wd_note_small","amount":1,"apply_ts":7,"status":0}]})"));
    submit();
    wait(0.5);
    EXPECT_THAT(journalOf("toast", "text"),
                ElementsAre("An earlier request is still in process, so nothing was sent."));
    EXPECT_THAT(ordersSent(), testing::IsEmpty());
}

TEST_F(WithdrawalTest, WithNoAccountSignedInNothingIsSentAndThePlayerHearsWhy) {
    quit();
    driver();
    // Set directly, as the fixture's own interception covers withdrawal paths and leaves logins
    // alone. It has to be in place before the start, which logs in.
    HttpClient::getInstance().setInterceptor([](const HttpRequest& request) {
        return request.path().starts_with("/qv/auth") ? HttpInterception::refuse() : HttpInterception();
    });
    // The loading screen waits for a login, which fails: a request dialog opened over it has no account to send for.
    run("start");
    wait(0.5);
    openRequestDialog();
    clearJournal();
    submit();
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre(testing::HasSubstr("not signed in")));
    EXPECT_THAT(ordersSent(), testing::IsEmpty());
    // The button must be usable again, so that the player can retry after signing in.
    EXPECT_TRUE(widget("GameWithdrawal", "Button_1")["enabled"].asBool());
    EXPECT_EQ(balance("UserMoney"), 120);
}

TEST_F(WithdrawalTest, OnlyTwoEqualWholeAddressesAsShownAreSent) {
    const struct {
        const char* first;
        const char* second;
        const char* toast;
    } cases[] = {{"a@example.org", "b@example.org", "The two addresses differ"},
                 {"pay a@example.org now", "pay a@example.org now", "Please enter one valid e-mail address"}};
    // The second case has equal entries that contain an address among other words. It must be
    // rejected as a whole instead of having the address picked out of it.
    for (const auto& each : cases) {
        openRequestDialog();
        clearJournal();
        submit(each.first, each.second);
        EXPECT_THAT(journalOf("toast", "text"), ElementsAre(each.toast));
        EXPECT_THAT(ordersSent(), ElementsAre());
    }
}

// The last argument of type() says whether the return key confirms the entry. Typed text is added
// to what the field holds, so confirming without new text keeps the entry as it stands.
TEST_F(WithdrawalTest, OnlyWhatTheReturnKeyConfirmedAndTheEntriesStillShowIsSent) {
    openRequestDialog();
    clearJournal();
    const auto isSubmitEnabled = [this] { return widget("GameWithdrawal", "Button_1")["enabled"].asBool(); };
    type("TextField_2", "a@example.org", false);
    type("TextField_2_0", "a@example.org", false);
    EXPECT_FALSE(isSubmitEnabled());
    // Nothing is confirmed yet, so this tap on the disabled button must leave no toast; the two
    // counted below come from the later taps.
    tap("GameWithdrawal", "Button_1");

    // One confirmed entry is enough to enable the button, but the other still counts as
    // unconfirmed, so the tap reports a difference.
    type("TextField_2", "", true);
    EXPECT_TRUE(isSubmitEnabled());
    tap("GameWithdrawal", "Button_1");
    type("TextField_2_0", "", true);
    // Both entries were confirmed, but the first now shows an extra "x" that was not. What was
    // confirmed no longer matches what is shown, and the tap must send neither version.
    type("TextField_2", "x", false);
    tap("GameWithdrawal", "Button_1");
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre("The two addresses differ", "The two addresses differ"));
    EXPECT_THAT(ordersSent(), ElementsAre());

    type("TextField_2", "", true);
    type("TextField_2_0", "x", true);
    tap("GameWithdrawal", "Button_1");
    wait(0.5);
    ASSERT_EQ(ordersSent().size(), 1u);
    EXPECT_EQ(ordersSent()[0]["account"], "a@example.orgx");
}

TEST_F(WithdrawalTest, ASlowAnswerIsChargedOnceEvenAfterClosing) {
    choose("Button_14");
    clearJournal();
    // The answer takes 8 s, so the dialog is closed and a second request is tried while the first
    // is still under way.
    interfere("PUT", HttpInterception::delay(8));
    submit();
    back();
    wait(0.5);
    // While it is under way the order counts as in process, and a request dialog opened another way sends nothing.
    tap("Withdrawal", "Button_13");
    wait(0.5);
    EXPECT_TRUE(isOpen("WithdrawalHistory"));
    openRequestDialog({kBrillianceNote, 5, 6000});
    submit();
    // Outlasts the delay, so the late answer is handled with its dialog long closed. One charge of
    // 6000 leaves 500 of the 6500 brilliance, and the dollars stay at 120.
    wait(10);
    EXPECT_EQ(ordersSent().size(), 1u);
    EXPECT_EQ(balance("Brilliance"), 500);
    EXPECT_EQ(balance("UserMoney"), 120);
    EXPECT_TRUE(isOpen("GameWithdrawalWait"));
}

/// The backend stores the request, and the game never hears that it did.
TEST_F(WithdrawalTest, AnOrderThatTheGameDidNotSendIsNeverTakenAndARequestLostOnTheWayFailsAfterAMinute) {
    // A paid order of the same note and amount already stands on the account. A game that matched
    // orders by these alone would take it for its own lost request and charge $50.
    orderElsewhere(kLargeNote, 50);
    ASSERT_TRUE(sandbox().markWithdrawalPaid(sandbox().userIds().front()));
    run("clock", {{"add", 2}});
    // Lost before it reaches the backend, which the game cannot tell from a reply lost on the way back.
    const HttpInterception lost{HttpReply{.error = "timed out"}, false};
    // The second pass kills the game while the request is in doubt, so the open request has to
    // come back from the save.
    for (const bool isRestarted : {false, true}) {
        SCOPED_TRACE(isRestarted);
        choose("Button_12");
        clearJournal();
        interfere("PUT", lost);
        submit();
        EXPECT_THAT(journalOf("toast", "text"), ElementsAre(testing::HasSubstr("could not be confirmed")));
        EXPECT_FALSE(isOpen("GameWithdrawal"));
        if (isRestarted) restart(true);
        // The backend may still be storing it; a later run counts from its own start.
        wait(kDoubtSeconds / 2);
        readOrders();
        EXPECT_TRUE(hasOpenRequest());
        // Completes the doubt period. The list read next still lacks the order, so the request is
        // given up and the balance stays whole.
        wait(kDoubtSeconds / 2);
        readOrders();
        EXPECT_EQ(balance("UserMoney"), 120);
        EXPECT_FALSE(hasOpenRequest());
        // Without a restart the Withdrawal screen is still open, while choose() in the next pass
        // begins at the home screen.
        if (!isRestarted) tap("Withdrawal", "Button_2");
        wait(0.5);
    }
    // The one stored order is the one made elsewhere: neither lost request reached the backend.
    EXPECT_EQ(ordersStored(), 1u);
}

TEST_F(WithdrawalTest, NothingBegunDuringASlowRequestLeadsToASecondOrder) {
    choose("Button_12");
    interfere("PUT", HttpInterception::delay(8));
    submit();
    back();
    wait(0.7);
    tap("Withdrawal", "Button_13");
    // Together with the 0.7 s before, this passes the 8 s delay, so the answer arrives after the
    // tap on the button. A balance of 70 means one charge.
    wait(8);
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_FALSE(isOpen("GameWithdrawal"));
}

TEST_F(WithdrawalTest, AListFromBeforeAnAcceptedOrderDoesNotUndoIt) {
    readOrders();
    // This list comes 8 s late and holds just an old paid order. It stands for a snapshot taken
    // before the new request, and alone it would leave nothing pending.
    interfere("POST", {HttpReply{200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", "amount": 50, )"
                                      R"("apply_ts": 1, "status": 1}]})"},
                       false, 8});
    open("Withdrawal");
    // Refuses the lists asked after the request, so that no fresh list can restore the pending
    // state if the old one wiped it out.
    interfereAfterTheRequest(HttpInterception::refuse());
    openRequestDialog();
    submit();
    wait(8);
    tap("Withdrawal", "Button_12");
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
}

TEST_F(WithdrawalTest, TheFootAsksForAChoiceUntilOneIsMadeOrAnOrderIsPending) {
    open("Withdrawal");
    wait(0.5);
    EXPECT_TRUE(isVisible("Withdrawal", "chooseTip"));
    tap("Withdrawal", "Button_14");
    EXPECT_FALSE(isVisible("Withdrawal", "chooseTip"));
    EXPECT_TRUE(isVisible("Withdrawal", "Button_13"));
    back();
    wait(0.5);

    // Status 0 is an order in process. Set before the screen opens, it reaches the list read
    // there, and the tip must be gone without any item being tapped.
    interfere("POST", HttpInterception::answer(200, R"({"code": 200, "data": [{"wd_note": "wd_note_large", )"
                                                    R"("amount": 50, "apply_ts": 1, "status": 0}]})"));
    open("Withdrawal");
    wait(0.5);
    EXPECT_FALSE(isVisible("Withdrawal", "chooseTip"));
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
}

TEST_F(WithdrawalTest, TheBalanceCardHoldsTheTestNoteOnlyWithTheSandboxAndTheBalanceInCents) {
    for (const bool isSandbox : {true, false}) {
        Settings::getInstance().backendIsSandbox = isSandbox;
        open("Withdrawal");
        wait(0.5);
        EXPECT_EQ(textOf("Withdrawal", "balance"), "$ 120.00");
        EXPECT_EQ(isVisible("Withdrawal", "sandboxNote"), isSandbox);
        const Value card = widget("Withdrawal", "balanceCard")["box"];
        const Value row = widget("Withdrawal", "balance")["box"];
        // The note takes 170 - 118 = 52 units of the card's height. In a box, index 2 is the lower
        // edge and index 4 the height.
        EXPECT_EQ(card[4].asNumber(), isSandbox ? 170 : 118);
        // With the note, the row sits above it.
        const double rise = row[2].asNumber() + row[4].asNumber() / 2 - (card[2].asNumber() + card[4].asNumber() / 2);
        // The row is centred in what the note leaves free, so its centre lies half of 52, or 26,
        // above the card's centre; without the note the two centres coincide.
        EXPECT_NEAR(rise, isSandbox ? 26 : 0, 0.5);
        back();
        wait(0.5);
    }
}

TEST_F(WithdrawalTest, TheOtherCardsHoldTheTestNoteOnlyWithTheSandbox) {
    struct Case {
        const char* screen;
        Table order;
        const char* card;
        /// With the note, and the room that it takes.
        double height, room;
        /// What the card holds above the note and below it, if anything.
        const char* above;
        const char* below;
    };
    // The status selects which text the waiting screen shows, so 0, 1 and 2 are measured against
    // different widgets below.
    const auto order = [](int status) {
        return Table{{"status", status}, {"amount", 50}, {"finished_ts", 1781524800}};
    };
    // Each height includes the note: CashOutDialog's card is 940 with it and 940 - 50 = 890
    // without.
    for (const Case& shown : {Case{"CashOutDialog", {}, "Image_bg", 940, 50, "money_txt", "btn_img"},
                              Case{"CashTipDialog", {}, "Image_bg", 790, 40, "money_desc", "earnBtn"},
                              Case{"GameWithdrawalWait", order(0), "card", 860, 68, "Text_2", "Button_1"},
                              Case{"GameWithdrawalWait", order(1), "card", 860, 68, "Text_2_0", "Button_1"},
                              Case{"GameWithdrawalWait", order(2), "card", 860, 68, "Text_2_1", "Button_1"},
                              Case{"GameWithdrawalFinish", order(1), "Image_bg", 780, 52, "money", "Button_2"},
                              Case{"WithdrawalHistory", {}, "card", 1110, 58, "ScrollView_1", nullptr}}) {
        SCOPED_TRACE(shown.screen);
        // The distances from the card's top to the top of what lies above the note, and from the card's bottom to the
        // bottom of what lies below it.
        std::vector<double> tops, bottoms;
        // The order fixes the indexes used below: entry 0 is measured with the note and entry 1
        // without it.
        for (const bool isSandbox : {true, false}) {
            Settings::getInstance().backendIsSandbox = isSandbox;
            open(shown.screen, shown.order);
            wait(0.5);
            EXPECT_EQ(isVisible(shown.screen, "sandboxNote"), isSandbox);
            const Value card = widget(shown.screen, shown.card)["box"];
            const Value above = widget(shown.screen, shown.above)["box"];
            EXPECT_NEAR(card[4].asNumber(), isSandbox ? shown.height : shown.height - shown.room, 0.5);
            tops.push_back(card[2].asNumber() + card[4].asNumber() - above[2].asNumber() - above[4].asNumber());
            if (shown.below) {
                bottoms.push_back(widget(shown.screen, shown.below)["box"][2].asNumber() - card[2].asNumber());
            }
            back();
            wait(0.5);
        }
        // Content keeps its distance from the card's edges in both forms, so the card grows only
        // by the room between them.
        EXPECT_NEAR(tops[1], tops[0], 0.5);
        // With nothing below the note, bottoms stays empty and must not be indexed.
        if (shown.below) {
            EXPECT_NEAR(bottoms[1], bottoms[0], 0.5);
        }
    }
}

TEST_F(WithdrawalTest, WithoutANetworkOnlyTheItemsAreMissing) {
    // Applied before the screen opens. Only the item list and its tip go missing, and the button
    // to the brilliance tips still works.
    setHost({{"getNetWorkTypeContent", kType::kNetWorkType::noNet}});
    open("Withdrawal");
    EXPECT_FALSE(isVisible("Withdrawal", "ListView_1"));
    EXPECT_FALSE(isVisible("Withdrawal", "chooseTip"));
    tap("Withdrawal", "Button_1");
    EXPECT_TRUE(isOpen("BillianceTipsNode"));
}

TEST_F(WithdrawalTest, TheOlderDialogLeadsToARequestUnlessOneIsPending) {
    // The passes depend on each other: the first ends by submitting a request, and that order is
    // what makes the second pass pending.
    for (const bool isPending : {false, true}) {
        open("CashOutDialog");
        EXPECT_EQ(textOf("CashOutDialog", "money_txt"), "$50");
        EXPECT_EQ(isVisible("CashOutDialog", "Button_3"), isPending);
        tap("CashOutDialog", "btn_img");
        wait(0.5);
        ASSERT_EQ(isOpen("GameWithdrawal"), !isPending);
        if (!isPending) submit();
    }
}

}  // namespace
}  // namespace qm
