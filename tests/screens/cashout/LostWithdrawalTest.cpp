/*
 * Checks what becomes of a $50 withdrawal when its reply is lost or tells nothing, so that the
 * game cannot know whether the backend holds the order. The tests interfere with the PUT that
 * orders and the POST that lists, submit through the dialog, and compare the balance with the
 * orders sent, stored and still open. The money goes when a list shows the order; an undecided
 * request holds back the next one until a list shows it or, kDoubtSeconds on, still lacks it.
 * Interference has to be set before submit(), which reads a list right after the order.
 */
#include "base/Json.h"
#include "host/HostTypes.h"
#include "player/money/FailureRules.h"
#include "player/save/SaveManager.h"
#include "screens/cashout/WithdrawalTest.h"

namespace qm {
namespace {

using testing::ElementsAre;

class LostReplyTest : public WithdrawalTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        WithdrawalTest::SetUp();
        choose("Button_12");
        clearJournal();
        // The backend stores the order either way; what differs is what the game hears: no reply
        // at all, or a 502 whose body is not JSON. Both must count as unknown, not as refused.
        interfere("PUT", GetParam() == "Closed" ? HttpInterception::loseReply()
                                                : HttpInterception::actThenAnswer(502, "<html>Bad gateway"));
    }

    // One order takes $120 to 70. After the restart the list still holds that order, and it must
    // not be taken again, which would show 20.
    void expectTakenOnce() {
        EXPECT_EQ(ordersSent().size(), 1u);
        EXPECT_EQ(balance("UserMoney"), 70);
        EXPECT_FALSE(hasOpenRequest());
        restart();
        EXPECT_EQ(balance("UserMoney"), 70);
    }
};

TEST_P(LostReplyTest, TheNextListTakesTheAmountOnceAndShowsTheOrder) {
    submit();
    EXPECT_FALSE(isOpen("GameWithdrawal"));
    EXPECT_TRUE(isVisible("GameWithdrawalWait", "waitNode"));
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
    expectTakenOnce();
}

TEST_P(LostReplyTest, WhenNoListComesTheOrderWaitsAsInProcessUntilTheListAtTheNextStart) {
    // With the lists refused as well, nothing can settle the request, so the balance stays at 120
    // and the player gets a toast instead.
    interfereAfterTheRequest(HttpInterception::refuse());
    submit();
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre(testing::HasSubstr("could not be confirmed")));
    EXPECT_FALSE(isOpen("GameWithdrawal"));
    EXPECT_EQ(balance("UserMoney"), 120);

    // The history opens although its list fails, and adds no toast: the second toast below comes
    // from the second submit, which sends no order.
    tap("Withdrawal", "Button_13");
    wait(0.5);
    EXPECT_TRUE(isOpen("WithdrawalHistory"));
    openRequestDialog();
    submit();
    EXPECT_EQ(journalOf("toast", "text").size(), 2u);
    EXPECT_EQ(ordersSent().size(), 1u);
    EXPECT_TRUE(hasOpenRequest());

    // The refusals end with the run, so the list read at this start shows the order and takes the
    // $50.
    restart();
    expectTakenOnce();
}

TEST_F(WithdrawalTest, AnUnreadableSavedRequestIsDroppedAndTakesNothing) {
    quit();
    // A table cut off in the middle, put in while the game is stopped so that the next start is
    // what reads it.
    put({{"sentWithdrawal", "{wd_note = "}});
    startAtHome();
    wait(0.5);
    EXPECT_EQ(saved("sentWithdrawal"), "");
    EXPECT_FALSE(hasOpenRequest());
    EXPECT_EQ(balance("UserMoney"), 120);
    choose("Button_12");
    EXPECT_TRUE(isOpen("GameWithdrawal"));
}

INSTANTIATE_TEST_SUITE_P(Replies, LostReplyTest, testing::Values("Closed", "Garbled"),
                         [](const auto& info) { return info.param; });

// One way for the backend to misbehave, and what the game must make of it. Amounts are relative to
// the balance just before the request; the defaults describe an order that is stored, stays in
// doubt at first and is taken in the end.
struct MoneyCase {
    const char* name;
    // What the backend does.
    std::int64_t clockOffset = 0;
    // How long the backend takes to store an order: with 16, a list read earlier lacks it, so that
    // row waits 17.
    std::int64_t storingDelay = 0;
    /// An earlier order of the same kind and amount, taken and paid, stands in the list.
    bool hasPaidOrder = false;
    HttpInterception request = HttpInterception::loseReply();
    /// What the lists say until the backend is healthy again.
    std::vector<std::string> lists;
    /// Of the game's own time before a list can decide.
    double wait = 0;

    // What the game makes of it.
    /// The dollars that the submit and the list after it take.
    double takenAtOnce = 0;
    /// Until a list decides, the $50 item says CHECK and a second request sends nothing.
    bool holdsTheNext = true;
    /// The dollars taken once a list has decided: 50 for an order, 0 for none.
    double takenAtLast = 50;
};

void PrintTo(const MoneyCase& each, std::ostream* out) { *out << each.name; }

// Unlike loseReply(), the order never gets to the backend, so no list will ever show it.
const HttpInterception kLostOnTheWay{HttpReply{.error = "timed out"}, false};

// In DeviceClockBehind the paid order takes $120 to 70 and, dated an hour ahead, looks newer than
// the lost request. It must not pass for it: the balance stays at 70 until the request is made
// again, then falls to 20.
const MoneyCase kMoneyCases[] = {
    {.name = "DeviceClockAheadByASecond", .clockOffset = -1, .takenAtOnce = 50, .holdsTheNext = false},
    {.name = "DeviceClockAheadByAnHour", .clockOffset = -3600, .takenAtOnce = 50, .holdsTheNext = false},
    {.name = "DeviceClockBehind",
     .clockOffset = 3600,
     .hasPaidOrder = true,
     .request = kLostOnTheWay,
     .wait = kDoubtSeconds,
     .takenAtLast = 0},
    {.name = "StoredAfterTheTimeOut", .storingDelay = 16, .wait = 17},
    {.name = "UnreadableLists",
     .lists = {R"({"code": 200, "data": {}})", R"({"code": 200, "data": null})", R"({"code": 200, "data": "[]"})",
               R"({"code": 200})", R"({"code": 200, "data": [{"status": 0}, 7]})"}},
};

class MoneyCaseTest : public WithdrawalTest, public testing::WithParamInterface<std::tuple<MoneyCase, bool>> {
protected:
    const MoneyCase& money() const { return std::get<0>(GetParam()); }
    bool isKilled() const { return std::get<1>(GetParam()); }

    /// Orders $50 where nothing interferes, and gets back to the home screen.
    void orderAndGetPaid() {
        choose("Button_12");
        submit();
        tap("GameWithdrawalWait", "Button_1");
        wait(0.5);
        tap("Withdrawal", "Button_2");
        wait(0.5);
        // Left in process, this order would itself hold back the next request, and the case would
        // test nothing of the lost one.
        ASSERT_TRUE(sandbox().markWithdrawalPaid(sandbox().userIds().front()));
    }
};

TEST_P(MoneyCaseTest, EachRequestIsOneOrderTakenOnceAndAFailedOneFreesTheSubmit) {
    sandbox().setOrderClockOffset(money().clockOffset);
    sandbox().setOrderStoringDelay(money().storingDelay);
    if (money().hasPaidOrder) orderAndGetPaid();
    const double before = balance("UserMoney");
    const std::size_t ordersBefore = ordersStored();

    choose("Button_12");
    clearJournal();
    interfere("PUT", money().request);
    // The first list answers the read that follows the submit; the loop then gives it once more,
    // and the others after it, to reads of their own. None of them may settle the request or be
    // taken for an empty list.
    if (!money().lists.empty()) interfere("POST", HttpInterception::answer(200, money().lists.front()));
    submit();
    for (const std::string& list : money().lists) {
        interfere("POST", HttpInterception::answer(200, list));
        readOrders();
    }
    EXPECT_EQ(ordersSent().size(), 1u);
    EXPECT_EQ(balance("UserMoney"), before - money().takenAtOnce);
    EXPECT_FALSE(isOpen("GameWithdrawal"));
    EXPECT_EQ(hasOpenRequest(), money().holdsTheNext);
    // The item says CHECK in both outcomes: for an order in process and for a request still in
    // doubt.
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "CHECK");
    if (money().holdsTheNext) {
        // It may be an order already, so none follows it.
        openRequestDialog();
        submit();
        EXPECT_THAT(journalOf("toast", "text"), testing::Each(testing::HasSubstr("could not be confirmed")));
        EXPECT_EQ(journalOf("toast", "text").size(), 2u);
        EXPECT_EQ(ordersSent().size(), 1u);
        tap("GameWithdrawal", "Button_2");
        wait(0.5);
    } else {
        EXPECT_THAT(journalOf("toast", "text"), ElementsAre());
    }

    // A kill must change nothing: the request has to be on disk by now, or the new run would
    // neither take the $50 nor know what it waits for.
    if (isKilled()) {
        restart(true);
    } else {
        stopInterfering();
    }
    wait(money().wait);
    readOrders();
    EXPECT_EQ(balance("UserMoney"), before - money().takenAtLast);
    EXPECT_FALSE(hasOpenRequest());
    EXPECT_EQ(ordersStored(), ordersBefore + (money().takenAtLast > 0 ? 1 : 0));

    // Once known to have failed, it may be asked again, and is taken once; once taken, no list takes it again.
    if (money().takenAtLast == 0) {
        // Submitting works again only because the list closed the failed request; were it still
        // open, no order would be added.
        openRequestDialog();
        submit();
        EXPECT_EQ(ordersStored(), ordersBefore + 1);
    }
    EXPECT_EQ(balance("UserMoney"), before - 50);
    restart();
    EXPECT_EQ(balance("UserMoney"), before - 50);
}

INSTANTIATE_TEST_SUITE_P(Backends, MoneyCaseTest, testing::Combine(testing::ValuesIn(kMoneyCases), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AcrossAKill" : "InOneRun");
                         });

struct UnaskedCase {
    const char* name;
    HttpInterception request;
    bool isOnline = true;
    /// At the end of the minute.
    double money = 120;
    // The states of the requests still kept: none once the order is found and taken, "failed" when
    // the minute ended without it, "open" when no list could be read.
    std::vector<std::string> kept;
};

void PrintTo(const UnaskedCase& each, std::ostream* out) { *out << each.name; }

class UnaskedMinuteTest : public WithdrawalTest, public testing::WithParamInterface<UnaskedCase> {};

/// A request whose reply told nothing, and no list after it; no screen is open when its minute ends.
TEST_P(UnaskedMinuteTest, TheBookAsksForItsListWhenTheMinuteEndsAndSettlesTheRequestQuietly) {
    choose("Button_12");
    interfere("PUT", GetParam().request);
    interfereAfterTheRequest(HttpInterception::refuse());
    submit();
    tap("Withdrawal", "Button_2");
    wait(0.5);
    ASSERT_TRUE(hasOpenRequest());
    // The lists work again before the minute is over, so the one that the game asks for by itself
    // can decide. Without a network it cannot, and the request stays open.
    stopInterfering();
    if (!GetParam().isOnline) setHost({{"getNetWorkTypeContent", kType::kNetWorkType::noNet}});
    clearJournal();

    wait(kDoubtSeconds);
    EXPECT_EQ(balance("UserMoney"), GetParam().money);
    EXPECT_EQ(requestsKept(), GetParam().kept);
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre()) << "nobody asked, so nobody hears that it could not go";
}

TEST_F(WithdrawalTest, TheEndOfAMinuteIsHeardOnceEvenWhileTheListCannotBeRead) {
    choose("Button_12");
    interfere("PUT", HttpInterception::loseReply());
    interfereAfterTheRequest(HttpInterception::refuse());
    submit();
    tap("Withdrawal", "Button_2");
    wait(0.5);
    clearJournal();

    // Five seconds beyond the minute would show a retry, if a failed read led to one at once. The
    // journal was cleared above, so the list read after the submit is not counted.
    wait(kDoubtSeconds + 5);
    const auto lists = std::ranges::count_if(journal("http"), [](const Value& exchange) {
        return exchange["method"] == "POST" && exchange["path"] == settings().withdrawalUrl;
    });
    EXPECT_EQ(lists, 1);
    EXPECT_TRUE(hasOpenRequest());
}

INSTANTIATE_TEST_SUITE_P(Backends, UnaskedMinuteTest,
                         testing::Values(UnaskedCase{"Stored", HttpInterception::loseReply(), true, 70},
                                         UnaskedCase{"NeverArrived", kLostOnTheWay, true, 120, {"failed"}},
                                         UnaskedCase{"NoNetwork", HttpInterception::loseReply(), false, 120, {"open"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WithdrawalTest, ARequestSavedByTheVersionBeforeIsSettledByTheFirstAccountsList) {
    // The order of the passes matters: the order stored and paid in the first is still listed in
    // the second, where it must not settle a request that has none of its own.
    for (const bool isStored : {true, false}) {
        SCOPED_TRACE(isStored);
        if (isStored) orderElsewhere(kLargeNote, 50);
        quit();
        put({{"sentWithdrawal", R"({wd_note = "wd_note_large", amount = 50, brillianceNum = 0, sentAt = 1})"}});
        startAtHome();
        wait(0.5);
        // That order is in process and the newest, and no request was sent while the newest was in process.
        EXPECT_EQ(balance("UserMoney"), 70);
        EXPECT_EQ(saved("sentWithdrawal"), "");
        // Without an order the request stays open just after the start, even with sentAt = 1; it
        // is dropped, taking nothing, after the wait of kDoubtSeconds below.
        EXPECT_EQ(hasOpenRequest(), !isStored);
        if (isStored) {
            ASSERT_TRUE(sandbox().markWithdrawalPaid(sandbox().userIds().front()));
        }
    }
    wait(kDoubtSeconds);
    readOrders();
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_FALSE(hasOpenRequest());
}

}  // namespace
}  // namespace qm
