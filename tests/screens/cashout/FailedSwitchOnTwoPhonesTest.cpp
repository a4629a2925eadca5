#include "base/Json.h"
#include "engine/io/HttpClient.h"
#include "player/money/FailureRules.h"
#include "player/net/AccountRequests.h"
#include "sandbox/Sandbox.h"
#include "screens/cashout/TwoPhonesTest.h"

// Two phones of one account, and a switch to a Facebook account that fails on one of them after its merge: what that
// phone asks for afterwards stays its own account's, and it is in step with that account as before.

namespace qm {
namespace {

class FailedSwitchOnTwoPhonesTest : public TwoPhonesTest {
protected:
    FailedSwitchOnTwoPhonesTest() {
        sharing = Sharing::kFacebook;
        hostAnswers = {{"getLoadingResultOK", 1}, {"getLittleCashLevel", 1}};
    }

    /// In the game selected and not started yet: the Facebook login goes through, and then that account's user game
    /// data fails, as does any Facebook login after it. A withdrawal request loses its reply, and no order list is read
    /// after it in this run.
    void failTheSwitchAndLoseOrders() {
        driver();
        HttpClient::getInstance().setInterceptor(
            [isFacebook = false, isDataFailed = false, isOrdered = false](const HttpRequest& request) mutable {
                const std::string path = request.path();
                if (path.starts_with("/qv/withdraw")) {
                    if (request.method == "PUT") isOrdered = true;
                    if (isOrdered)
                        return request.method == "PUT" ? HttpInterception::loseReply() : HttpInterception::refuse();
                }
                if (path == "/qv/auth/test") {
                    const bool isFacebookLogin = request.body.find(R"("platform":1)") != std::string::npos;
                    // The device's own login, as a read of its figures before a report or a request, is answered.
                    if (isFacebook) return isFacebookLogin ? HttpInterception::refuse() : HttpInterception();
                    isFacebook = isFacebookLogin;
                }
                if (path == "/qv/client/data/test" && isFacebook && !std::exchange(isDataFailed, true))
                    return HttpInterception::answer(500);
                return HttpInterception();
            });
    }

    /// As another phone would: a Facebook account of its own with that identity.
    void makeFacebookAccountElsewhere(const Table& identity) {
        HttpRequest login = anonymousRequest("POST", "/qv/auth/test", packageName());
        login.body = toJson(Table(identity).set("device_id", "another phone").set("country", "US").set("platform", 1));
        HttpClient::getInstance().send(std::move(login), _tOwner);
        wait(0.5);
    }

    /// As the history does.
    void readOrders() {
        open("WithdrawalHistory");
        back();
        wait(0.5);
    }

    Owner _tOwner;
};

TEST_F(FailedSwitchOnTwoPhonesTest, ARequestAfterTheFailureIsSettledByTheListsOfItsOwnAccountOnly) {
    select(kA);
    put({{"UserMoney", "120"}});
    startOn(kA);
    const std::int64_t facebook = account();

    select(kB);
    put({{"UserMoney", "120"}});
    failTheSwitchAndLoseOrders();
    startOn(kB);
    // A's device account became the Facebook account; B's is the next.
    ASSERT_EQ(sandbox().userIds().size(), 2u);
    const std::int64_t own = sandbox().userIds()[1];
    EXPECT_EQ(account(), own);
    withdraw50();
    EXPECT_EQ(sandbox().withdrawals(own).size(), 1u);

    // Meanwhile A orders the same on the Facebook account.
    startOn(kA);
    withdraw50();
    ASSERT_EQ(balance("UserMoney"), 70);

    // A minute into B's next run, its own account's list shows its order.
    startOn(kB);
    wait(kDoubtSeconds);
    readOrders();
    EXPECT_EQ(balance("UserMoney"), 70);
    EXPECT_EQ(sandbox().withdrawals(facebook).size(), 1u);

    // On the Facebook account, A's order is A's: B has nothing open there, and pays for nothing more.
    loginWithFacebook();
    ASSERT_EQ(account(), facebook);
    wait(kDoubtSeconds);
    readOrders();
    EXPECT_EQ(balance("UserMoney"), 70);
    startOn(kA);
    EXPECT_EQ(balance("UserMoney"), 70);
}

TEST_F(FailedSwitchOnTwoPhonesTest, AfterTheFailureThePhoneIsInStepWithItsOwnAccountAsBefore) {
    sharing = Sharing::kDeviceId;
    select(kA);
    put({{"UserMoney", "120"}});
    startOn(kA);
    startOn(kB);
    ASSERT_EQ(balance("UserMoney"), 120);

    const Table identity{{"openid", "fb-elsewhere"}, {"token", "t"}, {"pl_name", "Robin"}};
    makeFacebookAccountElsewhere(identity);
    setHost({{"getFacebookID", toJson(identity)}});
    failTheSwitchAndLoseOrders();
    loginWithFacebook();
    ASSERT_EQ(sandbox().userIds().size(), 2u);
    ASSERT_EQ(account(), sandbox().userIds()[0]);

    startOn(kA);
    withdraw50();
    ASSERT_EQ(moneyOnTheBackend(), 70);
    startOn(kB);
    EXPECT_EQ(balance("UserMoney"), 70) << "B changed nothing on its own account, so it takes the backend's figure";
}

}  // namespace
}  // namespace qm
