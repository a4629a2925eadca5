#include "base/Json.h"
#include "player/money/FailureRules.h"
#include "player/money/MoneyLedger.h"
#include "player/save/SaveManager.h"
#include "player/user/Login.h"
#include "screens/cashout/WithdrawalTest.h"

// Withdrawal requests and the accounts that send them.

namespace qm {
namespace {

using testing::ElementsAre;

/// A player with $120 on this device, who may sign in to a second account.
class TwoAccountsTest : public WithdrawalTest {
protected:
    /// The saved login decides the account that the next login enters.
    void signIn(const std::string& login) {
        SaveManager::getInstance().saveUserLoginInfo(login);
        logIn([](bool) {});
        wait(1);
    }
    void signInToTheOther() {
        signIn(toJson(Table{{"openid", "other"}, {"device_id", "other"}, {"country", "US"}, {"platform", 0}}));
    }
};

class AccountChangeTest : public TwoAccountsTest, public testing::WithParamInterface<bool> {};

TEST_P(AccountChangeTest, OnlyTheAccountThatSentARequestSettlesItAndTheOtherIsNotHeldUp) {
    choose("Button_12");
    clearJournal();
    interfere("PUT", HttpInterception::loseReply());
    interfereAfterTheRequest(HttpInterception::refuse());
    submit();
    tap("Withdrawal", "Button_2");
    wait(0.5);
    const std::string first = SaveManager::getInstance().getUserLoginInfo();
    stopInterfering();
    signInToTheOther();
    ASSERT_EQ(sandbox().userIds().size(), 2u);

    // The other account's list shows none of its orders, and that decides nothing of the first account's request.
    choose("Button_12");
    EXPECT_EQ(textOf("Withdrawal", "Text_16"), "Cash out");
    EXPECT_EQ(balance("UserMoney"), 120);
    EXPECT_TRUE(hasOpenRequest());
    tap("GameWithdrawal", "Button_2");
    wait(0.5);
    tap("Withdrawal", "Button_2");
    wait(0.5);
    if (GetParam()) restart(true);
    // Not even once its minute is over.
    wait(kDoubtSeconds);
    readOrders();
    EXPECT_TRUE(hasOpenRequest());

    signIn(first);
    readOrders();
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_FALSE(hasOpenRequest());
    EXPECT_EQ(ordersStored(0), 1u);
    EXPECT_EQ(ordersStored(1), 0u);
}

INSTANTIATE_TEST_SUITE_P(Runs, AccountChangeTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AcrossAKill" : "InOneRun"; });

TEST_F(TwoAccountsTest, ASwitchWhileTheListBeforeTheSendingIsReadSendsNothing) {
    openTheDialogWithTheOrdersUnread();
    submit();
    signInToTheOther();
    wait(3);
    EXPECT_THAT(ordersSent(), testing::IsEmpty());
    EXPECT_THAT(journalOf("toast", "text"),
                ElementsAre("Your account changed, so nothing was sent. Please try again."));
}

TEST_F(TwoAccountsTest, RequestsOfTheVersionBeforeJoinTheAccountsThatReadTheirOrdersOneAtATime) {
    const std::string first = SaveManager::getInstance().getUserLoginInfo();
    signInToTheOther();
    orderElsewhere(kLargeNote, 50);
    signIn(first);
    orderElsewhere(kLargeNote, 50);
    quit();
    put({{"sentWithdrawals", R"({{wd_note = "wd_note_large", amount = 50, id = 1},)"
                             R"( {wd_note = "wd_note_large", amount = 50, id = 2}})"}});
    startAtHome();
    wait(0.5);
    // The first account's list takes one for its order; the other waits for the list of another account.
    EXPECT_THAT(requestsKept(), ElementsAre("open"));
    signInToTheOther();
    readOrders();
    EXPECT_THAT(requestsKept(), testing::IsEmpty());
}

/// How the switch that the Facebook login begins ends: what its login meets, 3 s late.
struct SwitchEnd {
    const char* name;
    HttpInterception login;
};

void PrintTo(const SwitchEnd& end, std::ostream* out) { *out << end.name; }

/// The frame of the first release of Submit, counted from the one where the switch begins; each release after it
/// comes two frames later, since every press and every release takes a frame.
using FirstRelease = int;

/// A player with $60 who taps the Facebook login on the personal panel and opens the $50 request dialog while the
/// Facebook answer is still to come. It comes in the frame where the switch begins, and Submit is pressed and released
/// on and on, each release a frame of its own, until one has left after the switch ended.
class ReleaseAcrossASwitchTest : public WithdrawalTest,
                                 public testing::WithParamInterface<std::tuple<SwitchEnd, FirstRelease>> {
protected:
    void SetUp() override {
        // The Facebook answer is still to come.
        setHost({{"getLoadingResultOK", 1}, {"getLittleCashLevel", 1}, {"getFacebookLoginResult", 0}});
        put({{"UserMoney", "60"}, {"Brilliance", "6500"}});
        startAtHome();
        tap("LoginTopEntry", "personBtn");
        wait(0.6);
        tap("PersonalCenter", "personal_face/enterBtn");
        // The login of the switch, once it is asked; not those that read the figures before a request.
        HttpClient::getInstance().setInterceptor(
            [end = std::get<0>(GetParam()), isAsked = false](const HttpRequest& request) mutable {
                const bool isFacebookLogin = request.body.find(R"("platform":1)") != std::string::npos;
                if (request.path() != "/qv/auth/test" || !isFacebookLogin || std::exchange(isAsked, true))
                    return HttpInterception();
                return end.login;
            });
        open("Withdrawal");
        wait(0.5);
        tap("Withdrawal", "Button_12");
        tap("Withdrawal", "Button_13");
        wait(0.5);
        type("TextField_2", "a@example.org");
        type("TextField_2_0", "a@example.org");
        ASSERT_TRUE(MoneyLedger::getInstance().session().account());
        clearJournal();
    }

    /// One frame, a touch on Submit in it or not. The Facebook answer comes just before frame 0.
    void nextFrame(const char* touch = nullptr) {
        if (_nFrame == 0) setHost({{"getFacebookLoginResult", 1}});
        if (touch) {
            const Value box = widget("GameWithdrawal", "Button_1")["box"];
            run("touch", {{"phase", touch},
                          {"x", box[1].asNumber() + box[3].asNumber() / 2},
                          {"y", box[2].asNumber() + box[4].asNumber() / 2}});
        } else {
            wait(1.0 / 60);
        }
        if (!_begun && isSwitching()) _begun = _nFrame;
        ++_nFrame;
    }
    /// A press in this frame, and its release in the next: the frame of the release.
    int pressAndRelease() {
        nextFrame("began");
        nextFrame("ended");
        return _nFrame - 1;
    }
    bool isSwitching() { return MoneyLedger::getInstance().session().isSwitching(); }

    int _nFrame = 0;
    /// The frame where the switch began.
    std::optional<int> _begun;
};

TEST_P(ReleaseAcrossASwitchTest, EachReleaseLeavesUnderItsAccountOrSaysThatALoginIsUnderWay) {
    const int first = std::get<1>(GetParam());
    _nFrame = first - 1;
    std::vector<int> releases;
    // Released before the switch begins, it leaves; from the frame where it begins, each release until it has ended,
    // and then the first after it.
    do {
        releases.push_back(pressAndRelease());
    } while (first >= 0 && (isSwitching() || !_begun) && isOpen("GameWithdrawal"));
    while (_nFrame <= 0) nextFrame();
    EXPECT_EQ(_begun, 0) << "the switch begins in the frame of the Facebook answer";
    wait(4);
    if (first >= 0 && ordersStored() == 0 && isOpen("GameWithdrawal")) releases.push_back(pressAndRelease());
    wait(1);
    ASSERT_FALSE(isSwitching());

    // Each release either left or was refused for the login: one order, and a toast for each of the others.
    const std::vector<std::string> toasts = journalOf("toast", "text");
    EXPECT_EQ(ordersStored(), 1u);
    EXPECT_EQ(toasts.size(), releases.size() - 1)
        << "each release on every other frame from " << first << " to " << releases.back();
    EXPECT_THAT(toasts, testing::Each(testing::HasSubstr("A login is under way"))) << "never the balance";
    // Nothing lost: the order is the device's account's, whose $50 have left the phone and the backend.
    EXPECT_EQ(sandbox().userIds().size(), 1u);
    EXPECT_EQ(balance("UserMoney"), 10);
    EXPECT_EQ(sandbox().balances(sandbox().userIds().front())["money"].asNumber(), 10);
    restart();
    EXPECT_EQ(balance("UserMoney"), 10);
    EXPECT_EQ(ordersStored(), 1u);
}

// Two runs from the frame where the switch begins, one from the next, release together on every frame until it has
// ended; two more release once, before it begins.
INSTANTIATE_TEST_SUITE_P(
    Frames, ReleaseAcrossASwitchTest,
    testing::Combine(testing::Values(SwitchEnd{"Failed", {HttpReply{.error = "refused"}, false, 3}},
                                     SwitchEnd{"Whole", HttpInterception::delay(3)}),
                     testing::Values(-2, -1, 0, 1)),
    [](const auto& info) {
        const int first = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) +
               (first < 0 ? "From" + std::to_string(-first) + "FramesBefore" : "FromFrame" + std::to_string(first));
    });

}  // namespace
}  // namespace qm
