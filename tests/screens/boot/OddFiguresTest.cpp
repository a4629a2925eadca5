#include "base/Json.h"
#include "engine/io/HttpClient.h"
#include "sandbox/Sandbox.h"
#include "support/game/LevelTest.h"

// A login whose figures read as no number, played against the sandbox.

namespace qm {
namespace {

/// A player with $120, on the device and on the backend alike.
class OddFiguresTest : public LevelTest {
protected:
    void SetUp() override {
        put({{"UserMoney", "120"}});
        startAtHome();
        wait(0.5);
        ASSERT_EQ(backend()["money"].asNumber(), 120);
        quit();
    }

    /// The account's figures as the sandbox holds them.
    Value backend() { return sandbox().balances(sandbox().userIds().front()); }

    /// From now on, the login's reply writes its `money` so.
    static void writeTheLoginsMoney(const Value& money) {
        HttpClient::getInstance().setInterceptor([money](const HttpRequest& request) {
            if (request.path() != "/qv/auth/test") return HttpInterception();
            return HttpInterception::rewriting([money](HttpReply& reply) {
                Value body = reply.json();
                if (!body["data"].isTable()) return;
                body = Table(body.asTable()).set("data", Table(body["data"].asTable()).set("money", money));
                reply.body = toJson(body);
            });
        });
    }
};

TEST_F(OddFiguresTest, ALevelClearedAfterALoginWhoseMoneyReadsAsNoNumberLeavesTheAccountsDollarsAndTheReward) {
    driver();
    writeTheLoginsMoney("120,00");
    startAtHome();
    EXPECT_EQ(balance("UserMoney"), 120) << "the device keeps its own";
    // The first level's reward is in dollars.
    enterLevel(100101);
    wait(1.5);
    solveLevel();
    wait(0.6);
    tap("MoneyDialog", "Button_1_0");
    wait(2);
    const double money = balance("UserMoney");
    const double coins = balance("coin");
    ASSERT_GT(money, 120) << "the level pays dollars";
    EXPECT_EQ(backend()["money"].asNumber(), 120) << "nothing is reported over a figure that was never read";
    // The next run's login is plain.
    quit();
    startAtHome();
    wait(0.5);
    EXPECT_EQ(balance("UserMoney"), money);
    EXPECT_EQ(balance("coin"), coins);
    EXPECT_EQ(backend()["money"].asNumber(), money);
    EXPECT_EQ(backend()["coin"].asNumber(), coins);
}

}  // namespace
}  // namespace qm
