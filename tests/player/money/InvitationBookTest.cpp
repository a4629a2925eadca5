/*
 * Runs the invitation book over a fake store, wallet, link and clock to pin down when a claimed
 * reward turns into money. A typical test signs in, claims row 7, hands the waiting request a
 * reply, then looks at the claim's state, the balance and the requests still waiting. A claim left
 * in doubt stays open until a list shows it paid, or until a list asked after the doubt time shows
 * it unpaid. The store and the wallet outlive the book, so a test can write a save, restart, and
 * see what the next run makes of it.
 */
#include <gmock/gmock.h>

#include <optional>

#include "base/Json.h"
#include "data/AccountPaths.h"
#include "player/money/InvitationBook.h"
#include "player/money/MoneyFakes.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tests write records under this key by hand, so it has to match the key that the book itself
// loads from.
constexpr char kSavedKey[] = "invitationBook";
// Acceptance takes both the HTTP status and the code in the body: a 200 that carries code 500 does
// not credit.
const HttpReply kAccepted{200, R"({"code":200})"};
// Status 0 with no body leaves the outcome unknown, so the claim stays open instead of becoming
// unpaid.
const HttpReply kLost{0, "", {}, "reply lost"};

/// An invitation list whose row 7 shows the friend's reward as `friendPaid` ($0 for unpaid).
HttpReply listShowing(double friendPaid) {
    return {200, toJson(Table{{"code", 200}, {"data", Table::list({Table{{"id", 7}, {"inviter_coin", friendPaid}}})}})};
}

/// A book of its own over fakes, signed in to A on $10: the test moves the game's time on, and answers what the book
/// sends.
class InvitationBookTest : public testing::Test {
protected:
    // The session and both books are empty optionals until restartBook() fills them, so signIn()
    // can only follow it.
    InvitationBookTest() {
        fakes.wallet.balances = {{kType::kFinance::kMoney, 10}};
        restartBook();
        signIn("A");
    }

    InvitationBook& book() { return *_tBook; }

    /// A new run on the same save: what was under way is never answered.
    void restartBook() {
        fakes.link.sent.clear();
        fakes.seconds = 0;
        // The book is dropped before the balances and the session, because it was built over both;
        // building up again runs the other way round. The store and the wallet are left alone, so
        // saved claims and money carry over.
        _tBook.reset();
        _tBalances.reset();
        _tSession.emplace(fakes.store);
        _tBalances.emplace(_tBalancePorts.ports(), *_tSession);
        _tBook.emplace(fakes.ports(), *_tSession, *_tBalances);
    }
    // The session changes account first, since both books were constructed over it. Calling this
    // again with another id switches accounts within the same run.
    void signIn(const std::string& userId) {
        _tSession->signIn(userId);
        _tBalances->signIn(userId);
        book().signIn(userId);
    }
    /// Claims row 7's friend's reward of $2.
    void claim() { book().putRewardCompleteV2(Table{{"7", 2}}); }
    // An answered request leaves `sent`, which lets a test read an empty `sent` as "nothing new
    // was asked".
    void answer(const HttpReply& reply) { fakes.link.answer(reply); }
    /// Asks the list of the session's account, and answers it.
    void readList(const HttpReply& reply) {
        book().shareData({});
        // A failed ASSERT returns from this helper alone: the reply is not given, but the calling
        // test goes on.
        ASSERT_FALSE(fakes.link.sent.empty()) << "no list was asked";
        answer(reply);
    }
    /// The progress reports sent, of any account.
    std::size_t progressSent() const {
        // Compares the path alone, so claims and list requests that also wait in `sent` are not
        // counted.
        return std::ranges::count(fakes.link.sent, std::string(accountPath::kMissionProgress), &FakeLink::Sent::path);
    }
    RewardState state() { return _tBook->claimOf(InviteReward::kFriend, "7").state; }
    double money() const { return fakes.wallet.balance(kType::kFinance::kMoney); }

    // Declared ahead of the session and the book, so it is constructed before them and destroyed
    // after them.
    FakePorts fakes;

private:
    std::optional<MoneySession> _tSession;
    /// The balance book's own, so that its reports stay out of the requests that this book sends.
    FakePorts _tBalancePorts;
    std::optional<BalanceBook> _tBalances;
    std::optional<InvitationBook> _tBook;
};

TEST_F(InvitationBookTest, AClaimIsCreditedOnceByItsAcceptanceOrByAListWhateverComesLater) {
    const struct {
        const char* name;
        HttpReply reply;
        bool creditedAtOnce;
    } cases[] = {
        {"accepted", kAccepted, true},
        {"lost", kLost, false},
        {"a 200 whose code is not 200", {200, R"({"code":500})"}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The fakes are replaced before the restart, so that the new book loads an empty store and
        // the earnings of the previous case are gone.
        fakes.store = FakeStore();
        fakes.wallet = FakeWallet();
        fakes.wallet.balances = {{kType::kFinance::kMoney, 10}};
        restartBook();
        signIn("A");
        claim();
        ASSERT_EQ(fakes.link.sent.size(), 1u);
        EXPECT_TRUE(fakes.link.sent.front().afterCommit);
        answer(each.reply);
        // $10 and the $2 claimed make 12 on acceptance; in the other two cases the balance waits
        // at 10 for the list below.
        EXPECT_EQ(money(), each.creditedAtOnce ? 12 : 10);
        readList(listShowing(2));
        // The same list a second time would bring 14 if a credited claim could be credited again.
        readList(listShowing(2));
        EXPECT_EQ(money(), 12) << "once";
        EXPECT_THAT(fakes.wallet.earnings, ElementsAre("share_friend"));
        claim();
        EXPECT_THAT(fakes.link.sent, IsEmpty()) << "never claimed again";
    }
}

TEST_F(InvitationBookTest, AClaimWithoutAnAccountOrBeforeTheSaveIsLoadedSendsNothing) {
    fakes.store.loaded = false;
    restartBook();
    signIn("A");
    claim();
    book().shareData({});
    EXPECT_THAT(fakes.link.sent, IsEmpty());

    fakes.store.loaded = true;
    // The restart leaves a session that nobody has signed in to; leaving out signIn() here is the
    // point of this half.
    restartBook();
    claim();
    EXPECT_THAT(fakes.link.sent, IsEmpty()) << "no account holds the session";
}

// The claim is made at second 0, so its doubt ends at kDoubtSeconds. A list that shows $0 before
// then changes nothing; the same list asked from then on turns the claim unpaid, and only then can
// it be sent again.
TEST_F(InvitationBookTest, OnlyAListAskedAfterTheMinuteOfDoubtFreesAnOpenClaimAndNoListUncreditsOne) {
    claim();
    answer(kLost);
    EXPECT_THAT(book().doubtEndTimes(), ElementsAre(kDoubtSeconds));
    readList(listShowing(0));
    EXPECT_EQ(state(), RewardState::kOpen) << "the backend may still pay it";

    fakes.seconds = kDoubtSeconds;
    // This call asks for the list by itself, so the reply is given directly and not through
    // readList().
    book().checkAfterDoubt();
    answer(listShowing(0));
    EXPECT_EQ(state(), RewardState::kUnpaid);
    claim();
    answer(kAccepted);
    EXPECT_EQ(state(), RewardState::kCredited);
    EXPECT_EQ(money(), 12);

    // After a restart, a list that is late to show the payment.
    restartBook();
    signIn("A");
    // The clock is past the doubt time again, when such a list would free an open claim; a
    // credited one must stay as it is.
    fakes.seconds = kDoubtSeconds;
    readList(listShowing(0));
    EXPECT_EQ(state(), RewardState::kCredited);
    claim();
    EXPECT_THAT(fakes.link.sent, IsEmpty());
}

// A state that cannot be read, such as "paid", is taken as open. That is the cautious reading:
// unpaid would let the reward be claimed twice, and credited would lose it if it was never paid.
TEST_F(InvitationBookTest, ASavedRewardOfADamagedStateWaitsForAListAndIsNotClaimedAgainMeanwhile) {
    for (const char* damaged : {"", "paid", "7"}) {
        SCOPED_TRACE(damaged);
        fakes.store.write(
            kSavedKey,
            Table{{"rewards",
                   Table::list({Table{
                       {"account", "A"}, {"reward", "friend"}, {"id", "7"}, {"amount", 2}, {"state", damaged}}})}});
        restartBook();
        signIn("A");
        EXPECT_EQ(state(), RewardState::kOpen);
        // Row 7 is listed at $0 and would be due here, were it not for the open claim.
        const InvitePayment payment = book().friendPayment(*parseJson(listShowing(0).body), [](double) { return 1.0; });
        EXPECT_TRUE(payment.data.empty()) << "the backend may have paid it";
        readList(listShowing(2));
        EXPECT_EQ(state(), RewardState::kCredited);
        fakes.store = FakeStore();
    }
}

TEST_F(InvitationBookTest, OnlyAnAcceptedListOfTheAccountThatClaimedSettlesTheClaim) {
    const struct {
        const char* name;
        const char* claimant;
        HttpReply list;  ///< Asked by A.
    } cases[] = {
        {"a 500 that carries a list", "A", {500, listShowing(2).body}},
        {"another account's list of a row of that id", "B", listShowing(2)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        restartBook();
        signIn(each.claimant);
        claim();
        answer(kLost);
        signIn("A");
        readList(each.list);
        // Claims are kept by account, so the claimant has to be signed in again before state() can
        // tell of its claim.
        signIn(each.claimant);
        EXPECT_EQ(state(), RewardState::kOpen);
        EXPECT_EQ(money(), 10);
    }
}

TEST_F(InvitationBookTest, OnlyAnOpenSavedRewardWaitsForAListAMinuteIn) {
    const struct {
        const char* state;
        bool waits;
    } cases[] = {{"open", true}, {"unpaid", false}, {"credited", false}, {"", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.state);
        fakes.store = FakeStore();
        fakes.store.write(
            kSavedKey,
            Table{{"rewards",
                   Table::list({Table{
                       {"account", "A"}, {"reward", "friend"}, {"id", "7"}, {"amount", 2}, {"state", each.state}}})}});
        // Nobody signs in after this restart: the wait comes from the save alone.
        restartBook();
        EXPECT_EQ(book().doubtEndTimes().size(), each.waits ? 1u : 0u);
    }
}

TEST_F(InvitationBookTest, WhatTheSaveKeepsThatIsNotWholeIsNeitherCreditedNorSent) {
    // Each case copies this whole, open reward and spoils one thing, so a failure points at that
    // one field.
    const Table reward{{"account", "A"}, {"reward", "friend"}, {"id", "7"}, {"amount", 2}, {"state", "open"}};
    const struct {
        const char* name;
        const char* key;
        Table saved;
    } cases[] = {
        {"a reward without an id", kSavedKey, {{"rewards", Table::list({Table(reward).set("id", "")})}}},
        {"an open reward marked unbooked",
         kSavedKey,
         {{"rewards", Table::list({Table(reward).set("unbooked", true)})}}},
        {"a progress report that is no table",
         kSavedKey,
         {{"progress", Table::list({Table{{"account", "A"}, {"report", "30 of 30"}}})}}},
        {"the version before's rewards, without its progress", "inviteRewardsUnsettled", {{"friend", Table{{"7", 2}}}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        fakes.store = FakeStore();
        fakes.store.write(each.key, each.saved);
        restartBook();
        signIn("A");
        book().sendOwedProgress();
        EXPECT_EQ(progressSent(), 0u);
        // Drops whatever signing in may have sent, so that the reply below goes to the list
        // request.
        fakes.link.sent.clear();
        // A list whose row without an id shows its reward paid.
        readList({200, R"({"code":200,"data":[{"inviter_coin":2},{"id":7}]})"});
        // The wallet is not reset between cases, so a credit in one of them would show in those
        // after it too.
        EXPECT_EQ(money(), 10);
    }
}

TEST_F(InvitationBookTest, WhatTheVersionBeforeKeptIsWrittenInTheNewFormAsTheBookReadsItAndNothingOfItIsLost) {
    fakes.store = FakeStore();
    fakes.store.write("inviteRewardsUnsettled", {{"friend", Table{{"7", 2}}}, {"extra", Table{{"9", 3}}}});
    fakes.store.write("shareTaskProgressUnsent", {{"progress", 30}, {"max", 30}});
    // Loading alone converts the old records: both old keys are gone and the two rewards are
    // stored before an account signs in.
    restartBook();
    EXPECT_TRUE(fakes.store.read("inviteRewardsUnsettled").isNil());
    EXPECT_TRUE(fakes.store.read("shareTaskProgressUnsent").isNil());
    EXPECT_EQ(fakes.store.read(kSavedKey)["rewards"].asTable().size(), 2u);

    // The next run reads it from the book's own record alone, and the account that signs in first adopts it.
    restartBook();
    signIn("A");
    EXPECT_EQ(state(), RewardState::kOpen);
    EXPECT_EQ(book().claimOf(InviteReward::kExtra, "9").amount, 3);
    book().sendOwedProgress();
    EXPECT_EQ(progressSent(), 1u);
    fakes.link.sent.clear();
    readList(listShowing(2));
    // Only the friend's $2 is added to the $10; the list has no row 9, so the extra reward of $3
    // stays uncredited.
    EXPECT_EQ(money(), 12);
}

}  // namespace
}  // namespace qm
