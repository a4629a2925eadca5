#include "app/GamePorts.h"
#include "base/Json.h"
#include "base/TableText.h"
#include "player/PlayerTest.h"
#include "player/money/MoneyFakes.h"
#include "player/money/WithdrawalBook.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kSavedKey[] = "withdrawalLedger";
constexpr auto kNotOffered = WithdrawalOutcome::kNotOffered;
const HttpReply kAccepted{200, R"({"code":200})"};
const HttpReply kLost{0, "", {}, "reply lost"};

Table orderOf(double amount, std::int64_t applied, int status, const char* note = kLargeNote) {
    return {{"wd_note", note}, {"amount", amount}, {"apply_ts", applied}, {"status", status}};
}

HttpReply listOf(std::initializer_list<Value> orders) {
    return {200, toJson(Table{{"code", 200}, {"data", Table::list(orders)}})};
}

/// A request as the save keeps it.
Table savedRequest(const char* userId, std::int64_t id, const char* state, std::int64_t since = 0) {
    return {{"user", userId}, {"id", id}, {"wd_note", kLargeNote}, {"amount", 50}, {"state", state}, {"since", since}};
}

/// A book of its own over fakes, on $120 and 6500 brilliance: the test moves the game's time on, and answers what the
/// book sends.
class BookOverFakesTest : public testing::Test {
protected:
    BookOverFakesTest() {
        fakes.wallet.balances = {{kType::kFinance::kMoney, 120}, {kType::kFinance::kBrilliance, 6500}};
        fakes.link.answersReads = [this] { return unchangedFigures(fakes.store, _strSignedIn); };
        restartBook();
    }

    WithdrawalBook& book() { return *_tBook; }

    /// A new run on the same save: what was under way is never answered.
    void restartBook() {
        fakes.link.sent.clear();
        fakes.seconds = 0;
        _tBook.reset();
        _tBalances.reset();
        _tSession.emplace(fakes.store);
        _tBalances.emplace(fakes.ports(), *_tSession);
        _tBook.emplace(fakes.ports(), *_tSession, *_tBalances);
    }
    void putSaved(std::initializer_list<Value> requests) {
        fakes.store.write(kSavedKey, Table{{"claims", Table::list(requests)}});
    }

    /// As a whole login does it.
    void signIn(const std::string& userId) {
        _tSession->signIn(userId);
        _tBalances->signIn(userId);
        _strSignedIn = userId;
    }

    /// The oldest withdrawal request or order list still unanswered (a PUT or a POST) hears `reply`.
    void answer(const char* method, const HttpReply& reply) {
        auto& sent = fakes.link.sent;
        const auto found = std::ranges::find_if(sent, [&](const FakeLink::Sent& request) {
            return request.method == method && request.path == fakes.link.withdrawalPath();
        });
        ASSERT_NE(found, sent.end()) << "no " << method << " under way";
        const FakeLink::Sent request = *found;
        sent.erase(found);
        if (std::string_view(method) == "POST") lastList = reply;
        if (*request.alive) request.completion(reply);
    }
    /// The list that the last answered, which one asked next shows unless the test says otherwise.
    HttpReply lastList = listOf({});
    /// The balance reports under way are taken, so that the read before the next request may go.
    void answerReports() {
        for (auto report = fakes.link.sent.begin(); report != fakes.link.sent.end();) {
            if (report->path == fakes.link.withdrawalPath()) {
                ++report;
                continue;
            }
            const FakeLink::Sent taken = std::move(*report);
            report = fakes.link.sent.erase(report);
            if (*taken.alive) taken.completion(kAccepted);
        }
    }
    /// Withdrawal requests (PUT) or order lists (POST) under way.
    std::size_t underWay(const char* method) const {
        return std::ranges::count_if(fakes.link.sent, [&](const FakeLink::Sent& request) {
            return request.method == method && request.path == fakes.link.withdrawalPath();
        });
    }

    /// Asks for a $50 order; what became of it, once the book has called back.
    std::optional<WithdrawalOutcome> heard;
    void request(const WithdrawalRequest& asked = {}) {
        answerReports();
        heard.reset();
        book().request(asked, "a@example.org", [this](WithdrawalOutcome outcome) { heard = outcome; });
    }
    /// The same, where the account's orders have been read: the list asked first shows what the last one showed, its
    /// reply hears `reply`, and the list after it `list`.
    void requestAnswered(const HttpReply& reply, const HttpReply& list = listOf({})) {
        request();
        answer("POST", lastList);
        answer("PUT", reply);
        if (!heard) answer("POST", list);
    }
    /// Asks for an order, and the list asked first hears `list`.
    void requestOnAList(const WithdrawalRequest& asked = {}, const HttpReply& list = listOf({})) {
        request(asked);
        answer("POST", list);
    }
    void readOrders(const HttpReply& list) {
        book().askOrders({});
        answer("POST", list);
    }

    double money() const { return fakes.wallet.balance(kType::kFinance::kMoney); }
    MoneySession& session() { return *_tSession; }

    FakePorts fakes;

private:
    std::string _strSignedIn;
    std::optional<MoneySession> _tSession;
    std::optional<BalanceBook> _tBalances;
    std::optional<WithdrawalBook> _tBook;
};

TEST_F(BookOverFakesTest, EachNewRequestIsOneOfItsOwnBesideThoseKeptAndThoseSettledWhateverTheDeviceClockSays) {
    // Judged failed, and still waiting for a late order: one of a version whose ids were read off the device clock,
    // which reads the same millisecond again.
    putSaved({savedRequest("A", 1, "failed", FakePorts::kBackendStart),
              savedRequest("A", FakePorts::kBackendStart, "failed", FakePorts::kBackendStart)});
    signIn("A");
    readOrders(listOf({}));
    requestAnswered(kAccepted);
    EXPECT_EQ(heard, WithdrawalOutcome::kOrdered);
    EXPECT_EQ(money(), 70);

    // Listed, then paid: that request is settled, and no longer kept.
    readOrders(listOf({orderOf(50, 7, kOrderInProcess)}));
    readOrders(listOf({orderOf(50, 7, kOrderPaid)}));
    requestAnswered(kLost, listOf({orderOf(50, 7, kOrderPaid)}));
    EXPECT_EQ(heard, WithdrawalOutcome::kUnknown) << "the outcome of the one before is not this one's";
    EXPECT_EQ(money(), 70);
}

TEST_F(BookOverFakesTest, WhenAMinuteEndsTheBookAsksOnlyForTheOrdersOfTheAccountOfTheSession) {
    putSaved({savedRequest("A", 1, "open")});
    fakes.seconds = kDoubtSeconds;
    book().checkAfterDoubt();
    EXPECT_EQ(underWay("POST"), 0u) << "no account, so no list could settle it";

    signIn("A");
    book().checkAfterDoubt();
    answer("POST", listOf({}));
    EXPECT_FALSE(book().hasUnknownRequest());
}

TEST_F(BookOverFakesTest, OfTwoOpenRequestsOfTheVersionBeforeAccountsTheSecondStillHoldsANewOneBack) {
    fakes.store.texts["sentWithdrawals"] = R"({{wd_note = "wd_note_large", amount = 50, id = 1},)"
                                           R"( {wd_note = "wd_note_large", amount = 50, id = 2}})";
    restartBook();
    signIn("A");
    // A minute into the run, each list of the account adopts one of them, and finds it failed.
    fakes.seconds = kDoubtSeconds;
    readOrders(listOf({}));
    request();
    EXPECT_EQ(heard, WithdrawalOutcome::kUnsettled);
    EXPECT_EQ(underWay("PUT"), 0u);

    readOrders(listOf({}));
    requestOnAList();
    EXPECT_EQ(underWay("PUT"), 1u);
}

TEST_F(BookOverFakesTest, AnotherAccountsOpenRequestHoldsBackWhatItCostsOfItsOwnCurrencyOnlyDownToNothing) {
    Table brilliance = savedRequest("B", 1, "open");
    brilliance.set("wd_note", kBrillianceNote).set("amount", 5).set("brillianceNum", 6000);
    const struct {
        const char* name;
        Table request;
        double money;
        double brilliance;
    } cases[] = {
        {"dollars", savedRequest("B", 1, "open"), 70, 6500},
        {"brilliance", brilliance, 120, 500},
        // Its order was taken, or it was judged failed: it was charged where that account's figure held it, or never.
        {"accepted", savedRequest("B", 1, "accepted"), 120, 6500},
        {"failed", savedRequest("B", 1, "failed"), 120, 6500},
        {"more than the balance", savedRequest("B", 1, "open").set("amount", 200), 0, 6500},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        putSaved({each.request});
        restartBook();
        signIn("A");
        EXPECT_EQ(book().spendable(kType::kFinance::kMoney), each.money);
        EXPECT_EQ(book().spendable(kType::kFinance::kBrilliance), each.brilliance);
    }
}

TEST_F(BookOverFakesTest, ARequestOfAVersionBeforeThatKnewNoOrdersTakesOnlyTheNewestInProcessUntilAListIsRead) {
    // A request of a version before, under the key of that version, and whether it knew its account's orders before
    // it was sent.
    const struct {
        const char* key;
        const char* record;
        bool hasBaseline;
    } cases[] = {
        {"sentWithdrawal", R"({wd_note = "wd_note_large", amount = 50, brillianceNum = 0, sentAt = 1})", false},
        {"sentWithdrawals", R"({{wd_note = "wd_note_large", amount = 50, id = 1, userId = "A"}})", false},
        // The orders that it knew are of no account.
        {"sentWithdrawals", R"({{wd_note = "wd_note_large", amount = 50, id = 1, known = {3}}})", false},
        {"sentWithdrawals", R"({{wd_note = "wd_note_large", amount = 50, id = 1, userId = "A", known = {}}})", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.record);
        fakes.store = FakeStore();
        fakes.store.texts[each.key] = each.record;
        restartBook();
        // Read, and kept in the book's own record, which the next run reads.
        EXPECT_EQ(book().doubtEndTimes().size(), 1u);
        restartBook();
        signIn("A");
        fakes.wallet.balances[kType::kFinance::kMoney] = 120;
        // An order of its kind that no order known before explains, but one that is paid.
        readOrders(listOf({orderOf(50, 7, kOrderPaid)}));
        EXPECT_EQ(money(), each.hasBaseline ? 70 : 120);
        // From that list on, the account's orders are known.
        readOrders(listOf({orderOf(50, 8, kOrderPaid), orderOf(50, 7, kOrderPaid)}));
        EXPECT_EQ(money(), 70);
    }
}

TEST_F(BookOverFakesTest, AnOrderKnownInMillisecondsBeforeOrderTimesWereReadInSecondsIsStillKnown) {
    constexpr std::int64_t kApplied = 1700000000;
    for (const std::int64_t saved : {kApplied * 1000, kApplied * 1000 + 999, kApplied}) {
        SCOPED_TRACE(saved);
        fakes.store = FakeStore();
        fakes.store.write(kSavedKey,
                          Table{{"claims", Table::list({savedRequest("A", 1, "open")})},
                                {"known", Table{{"A", Table::list({Table::list({kLargeNote, 50, saved})})}}}});
        restartBook();
        signIn("A");
        fakes.wallet.balances[kType::kFinance::kMoney] = 120;
        // The backend writes its times in milliseconds: the order known before is no new one for the open request.
        readOrders(listOf({orderOf(50, kApplied * 1000, kOrderPaid)}));
        EXPECT_EQ(money(), 120);
        EXPECT_TRUE(book().hasUnknownRequest());
    }
}

TEST_F(BookOverFakesTest, ARequestGoesOnlyIfTheListAskedBeforeItShowsNoOrderThatMayStillBePaid) {
    const struct {
        const char* name;
        Table newest;
        std::optional<WithdrawalOutcome> refusal;
    } cases[] = {
        {"in process", orderOf(20, 7, kOrderInProcess), WithdrawalOutcome::kPending},
        {"of another status", orderOf(20, 7, 5), WithdrawalOutcome::kPending},
        {"paid", orderOf(20, 7, kOrderPaid), std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        restartBook();
        signIn("A");
        request();
        answer("POST", listOf({each.newest}));
        EXPECT_EQ(underWay("PUT"), each.refusal ? 0u : 1u);
        EXPECT_EQ(heard, each.refusal);
    }
}

TEST_F(BookOverFakesTest, ARequestThatItsItemDoesNotAskForNowIsRefusedWhateverAScreenAsked) {
    const struct {
        const char* name;
        WithdrawalRequest asked;
        /// What the list asked before the sending shows; the screen read none.
        std::vector<Value> orders;
        std::optional<WithdrawalOutcome> refusal;
    } cases[] = {
        {"the once-only order", {kSmallNote, 1}, {}, std::nullopt},
        {"a second once-only order", {kSmallNote, 1}, {orderOf(1, 7, kOrderPaid, kSmallNote)}, kNotOffered},
        {"the once-only order for $2", {kSmallNote, 2}, {}, kNotOffered},
        {"a large order of $20", {kLargeNote, 20}, {}, kNotOffered},
        {"brilliance at the first price once it has an order",
         {kBrillianceNote, 5, 6000},
         {orderOf(5, 7, kOrderPaid, kBrillianceNote)},
         kNotOffered},
        {"brilliance at the price after the first", {kBrillianceNote, 10, 10000}, {}, kNotOffered},
        {"an item that there is not", {"wd_note_other", 50}, {}, kNotOffered},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        fakes.wallet.balances = {{kType::kFinance::kMoney, 120}, {kType::kFinance::kBrilliance, 12000}};
        restartBook();
        signIn("A");
        request(each.asked);
        if (underWay("POST") > 0)
            answer("POST", {200, toJson(Table{{"code", 200}, {"data", Table::listOf(each.orders)}})});
        EXPECT_EQ(underWay("PUT"), each.refusal ? 0u : 1u);
        EXPECT_EQ(heard, each.refusal);
    }
}

TEST_F(BookOverFakesTest, OnlyA200WhoseCodeIs200AcceptsARequest) {
    const struct {
        const char* name;
        HttpReply reply;
        bool accepted;
    } cases[] = {
        {"code 200", kAccepted, true},
        {"no code", {200, "{}"}, false},
        {"an empty body", {200, ""}, false},
        {"code 500", {200, R"({"code":500})"}, false},
        {"a 500 whose code is 200", {500, R"({"code":200})"}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        fakes.wallet.balances[kType::kFinance::kMoney] = 120;
        restartBook();
        signIn("A");
        readOrders(listOf({}));
        requestAnswered(each.reply);
        EXPECT_EQ(heard, each.accepted ? WithdrawalOutcome::kOrdered : WithdrawalOutcome::kUnknown);
        EXPECT_EQ(money(), each.accepted ? 70 : 120);
    }
}

TEST_F(BookOverFakesTest, NoMoreDollarsCountAsWithdrawnThanLeftTheBalanceAndABrillianceOrderCountsNone) {
    const struct {
        const char* name;
        WithdrawalRequest asked;
        double withdrawn;  ///< As the next merge takes them off the figure.
    } cases[] = {{"$50 of $30 left", {}, 30}, {"6000 brilliance", {kBrillianceNote, 5, 6000}, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        fakes.wallet.balances = {{kType::kFinance::kMoney, 120}, {kType::kFinance::kBrilliance, 6500}};
        restartBook();
        signIn("A");
        request(each.asked);
        answer("POST", listOf({}));
        fakes.wallet.balances[kType::kFinance::kMoney] = 30;
        answer("PUT", kAccepted);
        ASSERT_EQ(heard, WithdrawalOutcome::kOrdered);
        const Value accounts = fakes.store.read("balanceBook")["accounts"];
        EXPECT_EQ(accounts[1]["withdrawn"].asNumber(), each.withdrawn);
    }
    EXPECT_EQ(fakes.wallet.balance(kType::kFinance::kBrilliance), 500);
    EXPECT_EQ(money(), 30);
}

TEST_F(BookOverFakesTest, OfflineTheDialogHearsBackWhetherTheListBeforeTheRequestOrTheOneAfterItsReplyCannotGo) {
    signIn("A");
    fakes.link.online = false;
    request();
    EXPECT_EQ(heard, WithdrawalOutcome::kNoNetwork) << "before any list";
    EXPECT_THAT(fakes.link.sent, IsEmpty());

    fakes.link.online = true;
    requestOnAList();
    fakes.link.online = false;
    answer("PUT", kLost);
    EXPECT_EQ(heard, WithdrawalOutcome::kUnknown) << "after a reply that told nothing";
}

TEST_F(BookOverFakesTest, AnAcceptedRequestOfAnEarlierRunIsNeverJudgedFailedAndItsOrderListedLateIsNotChargedAgain) {
    // Charged in its run, whose balance this one starts from.
    putSaved({savedRequest("A", 1, "accepted", FakePorts::kBackendStart)});
    restartBook();
    signIn("A");
    EXPECT_TRUE(book().hasOrderInProcess()) << "from the start of the run, before any list";
    fakes.seconds = kDoubtSeconds;
    readOrders(listOf({}));
    readOrders(listOf({orderOf(50, 7, kOrderInProcess)}));
    EXPECT_EQ(money(), 120);
    EXPECT_TRUE(book().hasOrderInProcess());
}

TEST_F(BookOverFakesTest, ASavedRequestIsInDoubtWhileItsStateSaysOpenOrCannotBeRead) {
    const struct {
        const char* state;
        bool inDoubt;  ///< The list a minute in settles it, and a new request waits until then.
    } cases[] = {{"open", true}, {"accepted", false}, {"failed", false}, {"", true}, {"paid", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.state);
        fakes.store = FakeStore();
        putSaved({savedRequest("A", 1, each.state, FakePorts::kBackendStart)});
        restartBook();
        signIn("A");
        EXPECT_EQ(book().doubtEndTimes().size(), each.inDoubt ? 1u : 0u);
        EXPECT_EQ(book().hasUnknownRequest(), each.inDoubt);
        if (!each.inDoubt) continue;
        readOrders(listOf({}));
        request();
        EXPECT_EQ(heard, WithdrawalOutcome::kUnsettled) << "it may already be an order";
    }
}

TEST_F(BookOverFakesTest, ThePlayersOwnOpenRequestHoldsNothingBackOfWhatTheCashOutShows) {
    signIn("A");
    request();
    answer("POST", listOf({}));
    answer("PUT", kLost);
    ASSERT_TRUE(book().hasUnknownRequest());
    EXPECT_EQ(book().spendable(kType::kFinance::kMoney), 120) << "its cost has not left the balance";
}

TEST_F(BookOverFakesTest, AListAskedWithNoAccountOrUnderAnotherSettlesNoRequest) {
    const struct {
        const char* name;
        const char* owner;         ///< Of the request.
        const char* listedFor;     ///< Whose list is read; none: no account holds the session.
        const char* signsInAfter;  ///< Whose request it is, once signed in.
    } cases[] = {{"no account", "", nullptr, "A"}, {"another account", "B", "A", "B"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        putSaved({savedRequest(each.owner, 1, "open")});
        restartBook();
        if (each.listedFor) signIn(each.listedFor);
        readOrders(listOf({orderOf(50, 7, kOrderPaid)}));
        EXPECT_EQ(money(), 120);
        signIn(each.signsInAfter);
        EXPECT_TRUE(book().hasUnknownRequest()) << "its account's list settles it";
        const Value accounts = fakes.store.read("balanceBook")["accounts"];
        for (const Value& account : accounts.asTable().items()) EXPECT_EQ(account["withdrawn"].asNumber(), 0);
    }
}

TEST_F(BookOverFakesTest, ASavedRequestWithoutANoteAnIdOrAPositiveAmountIsDroppedAndHoldsNothingBack) {
    Table noNote = savedRequest("A", 1, "open");
    noNote.set("wd_note", "");
    Table noId = savedRequest("A", 1, "open");
    noId.set("id", Value());
    const struct {
        const char* name;
        Table saved;
        const char* earlier = nullptr;  ///< The same, as the version before kept it, in place of `saved`.
    } cases[] = {
        {"no note", noNote},
        {"no id", noId},
        {"$0", Table(savedRequest("A", 1, "open")).set("amount", 0)},
        {"$-5", Table(savedRequest("A", 1, "open")).set("amount", -5)},
        {"the version before's, with no note", {}, R"({{wd_note = "", amount = 50, id = 1, userId = "A"}})"},
        {"the version before's, $0", {}, R"({{wd_note = "wd_note_large", amount = 0, id = 1, userId = "A"}})"},
        {"the version before's, with id 0", {}, R"({{wd_note = "wd_note_large", amount = 50, id = 0}})"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        if (each.earlier) {
            fakes.store.texts["sentWithdrawals"] = each.earlier;
        } else {
            putSaved({each.saved});
        }
        restartBook();
        signIn("A");
        EXPECT_THAT(book().doubtEndTimes(), IsEmpty());
        EXPECT_FALSE(book().hasUnknownRequest());
        request();
        answer("POST", listOf({}));
        EXPECT_EQ(underWay("PUT"), 1u);
    }
}

TEST_F(BookOverFakesTest, NothingLeavesForMoreThanWhatTheBalanceMayOfferAsItLeaves) {
    const struct {
        const char* name;
        bool fallsMidList;   ///< The balance falls while the list before the sending is read, and not before.
        bool otherAccounts;  ///< Another account's open request holds $100 back of a balance that does not fall.
    } cases[] = {
        {"it falls before the request", false, false},
        {"it falls between the list and the sending", true, false},
        {"another account's request holds it back", false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        if (each.otherAccounts) putSaved({savedRequest("B", 1, "open").set("amount", 100)});
        restartBook();
        fakes.wallet.balances[kType::kFinance::kMoney] = 120;
        signIn("A");
        int shown = 0;
        const Owner listener;
        book().changed.connect(listener, [&] { ++shown; });
        if (!each.fallsMidList && !each.otherAccounts) fakes.wallet.balances[kType::kFinance::kMoney] = 20;

        request();
        if (each.fallsMidList) fakes.wallet.balances[kType::kFinance::kMoney] = 20;
        answer("POST", listOf({}));
        EXPECT_EQ(heard, WithdrawalOutcome::kBeyondBalance);
        EXPECT_EQ(underWay("PUT"), 0u);
        EXPECT_GT(shown, 0) << "the screens show the new figure";
        EXPECT_FALSE(book().hasUnknownRequest());
    }
    // Each order by its own currency, as it is asked for and as it leaves: a balance of exactly its cost covers it.
    const struct {
        const char* name;
        WithdrawalRequest asked;
        kType::kFinance currency;
        double balance;
        bool leaves;
    } ends[] = {
        {"6000 brilliance of 5000", {kBrillianceNote, 5, 6000}, kType::kFinance::kBrilliance, 5000, false},
        {"6000 brilliance of 6500", {kBrillianceNote, 5, 6000}, kType::kFinance::kBrilliance, 6500, true},
        {"6000 brilliance of 6000", {kBrillianceNote, 5, 6000}, kType::kFinance::kBrilliance, 6000, true},
        {"$50 of $50", {}, kType::kFinance::kMoney, 50, true},
    };
    for (const auto& each : ends) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        restartBook();
        fakes.wallet.balances[each.currency] = each.balance;
        signIn("A");
        requestOnAList(each.asked);
        fakes.link.commit();
        EXPECT_EQ(underWay("PUT"), each.leaves ? 1u : 0u);
        EXPECT_EQ(heard, each.leaves ? std::nullopt : std::optional(WithdrawalOutcome::kBeyondBalance));
    }
}

TEST_F(BookOverFakesTest, ARequestWhoseBalanceFallsBeforeItsCommitReleasesItNeverLeaves) {
    signIn("A");
    requestOnAList();
    ASSERT_EQ(underWay("PUT"), 1u);
    // As a merge whose reply came later in the same frame would.
    fakes.wallet.balances[kType::kFinance::kMoney] = 20;
    fakes.link.commit();
    EXPECT_EQ(heard, WithdrawalOutcome::kBeyondBalance) << "and not the full storage";
    EXPECT_EQ(underWay("PUT"), 0u);
    EXPECT_FALSE(book().hasUnknownRequest());
    EXPECT_EQ(money(), 20);

    fakes.wallet.balances[kType::kFinance::kMoney] = 120;
    requestOnAList();
    fakes.link.commit();
    EXPECT_EQ(underWay("PUT"), 1u) << "one that the balance covers leaves";
    EXPECT_FALSE(heard);
}

TEST_F(BookOverFakesTest, AListAnsweredWhileNoAccountHoldsTheSessionIsShownAgainOnceOneDoes) {
    signIn("A");
    book().askOrders({});
    session().switchStarted();
    answer("POST", listOf({orderOf(50, 7, kOrderInProcess)}));
    EXPECT_FALSE(book().hasOrderInProcess()) << "no account's orders are shown meanwhile";
    int shown = 0;
    const Owner listener;
    book().changed.connect(listener, [&] { shown += book().hasOrderInProcess(); });
    session().switchEnded();
    session().doWhatCameDue();
    EXPECT_EQ(shown, 1) << "a screen open all along shows the account's orders";
}

/// A book of its own over a run whose save is not loaded yet.
class WithdrawalBookTest : public PlayerTest {
protected:
    GamePorts _tGame;
    MoneySession _tSession{_tGame.ports().store};
    BalanceBook _tBalances{_tGame.ports(), _tSession};
    WithdrawalBook _tBook{_tGame.ports(), _tSession, _tBalances};
};

TEST_F(BookOverFakesTest, TheWaitForALateOrderGoesByTheBackendsTimeAndStartsNoLaterThanItsNow) {
    constexpr std::int64_t kDay = 24 * 3600 * 1000;
    const std::int64_t start = FakePorts::kBackendStart;
    struct Case {
        const char* name;
        std::optional<std::int64_t> savedSince;  ///< A request of an earlier run judged failed then; else in this run.
        std::optional<std::int64_t> judgedAt;    ///< The backend's time as it is judged failed in this run.
        std::int64_t listedAt;
        double money;
    };
    const Case cases[] = {
        {"at once", {}, start, start, 70},
        {"six days on", {}, start, start + 6 * kDay, 70},
        {"eight days on", {}, start, start + 8 * kDay, 120},
        {"judged before the backend's time was known", {}, std::nullopt, start + 6 * kDay, 70},
        {"saved by a device clock a year ahead", start + 365 * kDay, start, start + 8 * kDay, 120},
        {"saved by a device clock a day behind", start - kDay, start, start + 6 * kDay + kDay / 2, 120},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        fakes.wallet.balances[kType::kFinance::kMoney] = 120;
        fakes.setBackendMillis(start);
        if (each.savedSince) putSaved({savedRequest("A", 1, "failed", *each.savedSince)});
        restartBook();
        signIn("A");
        fakes.setBackendMillis(each.judgedAt);
        readOrders(listOf({}));
        if (!each.savedSince) {
            requestAnswered(kLost);
            fakes.seconds = kDoubtSeconds + 1;
            readOrders(listOf({}));
        }
        fakes.setBackendMillis(start);
        readOrders(listOf({}));
        fakes.setBackendMillis(each.listedAt);
        readOrders(listOf({orderOf(50, 9, kOrderInProcess)}));
        EXPECT_EQ(money(), each.money) << (each.money == 120 ? "made elsewhere" : "the late order is this request's");
    }
}

TEST_F(BookOverFakesTest, TheSevenDaysOfAWaitRunFromWhenItBeganWhateverListsComeBetween) {
    constexpr std::int64_t kDay = 24 * 3600 * 1000;
    const std::int64_t start = FakePorts::kBackendStart;
    const struct {
        const char* name;
        const HttpReply& reply;                     ///< Of the request, at the start.
        std::optional<std::int64_t> listedBetween;  ///< The backend's time of a list in the next run, if known.
    } cases[] = {
        {"accepted, and the game killed before the next list", kAccepted, start + 6 * kDay},
        {"judged failed", kLost, start + 6 * kDay},
        {"judged failed, and a list read while the backend's time is unknown", kLost, std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        fakes.wallet.balances[kType::kFinance::kMoney] = 120;
        fakes.setBackendMillis(start);
        restartBook();
        signIn("A");
        readOrders(listOf({}));
        requestAnswered(each.reply);
        if (!each.reply.ok()) {
            fakes.seconds = kDoubtSeconds + 1;
            readOrders(listOf({}));
        }
        restartBook();
        signIn("A");
        fakes.setBackendMillis(each.listedBetween);
        readOrders(listOf({}));
        fakes.setBackendMillis(start + 8 * kDay);
        readOrders(listOf({}));
        EXPECT_FALSE(book().hasOrderInProcess()) << "an accepted order not listed in seven days locks no more";
        readOrders(listOf({orderOf(50, 9, kOrderInProcess)}));
        EXPECT_EQ(money(), each.reply.ok() ? 70 : 120) << "an order this late was made elsewhere";
    }
}

TEST_F(BookOverFakesTest, ARequestLeavesOnlyOnAListAskedAfterItWasAskedForWhateverTheScreenReadAsItOpened) {
    const struct {
        const char* name;
        HttpReply
            list;  ///< What the list asked after the submit shows: another device ordered since the screen opened.
        std::optional<WithdrawalOutcome> heard;
    } cases[] = {
        {"nothing new", listOf({}), std::nullopt},
        {"another device's order in process", listOf({orderOf(50, 9, kOrderInProcess)}), WithdrawalOutcome::kPending},
        {"another device's order paid", listOf({orderOf(50, 9, kOrderPaid)}), std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        restartBook();
        signIn("A");
        readOrders(listOf({}));
        request();
        ASSERT_EQ(underWay("POST"), 1u) << "the list of the screen's opening may be stale";
        EXPECT_EQ(underWay("PUT"), 0u);
        answer("POST", each.list);
        EXPECT_EQ(heard, each.heard);
        EXPECT_EQ(underWay("PUT"), each.heard ? 0u : 1u);
        EXPECT_EQ(money(), 120) << "another device's order costs this one nothing";
    }
}

TEST_F(BookOverFakesTest, ARequestThatASwitchOfAccountHoldsBackSaysSoAndCostsNothing) {
    fakes.wallet.balances[kType::kFinance::kMoney] = 60;
    signIn("A");
    // Released on the frame where the switch begins: its record's commit comes after it.
    requestOnAList();
    session().switchStarted();
    fakes.link.commit();
    EXPECT_EQ(heard, WithdrawalOutcome::kAccountChanged) << "not the balance, which covers it";
    EXPECT_EQ(underWay("PUT"), 0u);
    EXPECT_FALSE(book().hasUnknownRequest());
    // Inside the switch.
    request();
    EXPECT_EQ(heard, WithdrawalOutcome::kLoginUnderWay);
    // The switch ends, and another account holds the session, while the list before a sending is read.
    session().switchEnded();
    restartBook();
    signIn("A");
    request();
    signIn("B");
    answer("POST", listOf({}));
    EXPECT_EQ(heard, WithdrawalOutcome::kAccountChanged);
    EXPECT_EQ(underWay("PUT"), 0u);
    EXPECT_EQ(money(), 60);

    // Under the account that holds the session by then, a request leaves as ever.
    requestOnAList();
    fakes.link.commit();
    answer("PUT", kAccepted);
    EXPECT_EQ(heard, WithdrawalOutcome::kOrdered);
    EXPECT_EQ(money(), 10);
}

TEST_F(WithdrawalBookTest, ABookAskedBeforeTheSaveIsLoadedReadsItOnceItIs) {
    EXPECT_THAT(_tBook.doubtEndTimes(), IsEmpty());
    EXPECT_FALSE(_tBook.hasOrderInProcess());

    const Table request{{"user", "A"}, {"id", 5}, {"wd_note", kLargeNote}, {"amount", 50}, {"state", "open"}};
    load({{"withdrawalLedger", transformTableToStr(Table{{"claims", Table::list({request})}})}});
    EXPECT_THAT(_tBook.doubtEndTimes(), ElementsAre(kDoubtSeconds)) << "a request of an earlier run is unknown";
}

}  // namespace
}  // namespace qm
