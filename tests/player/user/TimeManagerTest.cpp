#include "base/Json.h"
#include "player/PlayerTest.h"
#include "player/user/TimeManager.h"

namespace qm {
namespace {

class TimeManagerTest : public PlayerTest {
protected:
    static std::optional<std::int64_t> backendMillis() { return TimeManager::getInstance().backendMillis(); }
};

TEST_F(TimeManagerTest, TheBackendsTimeIsThatOfTheLoginCarriedOnByTheGamesOwnTimeSinceItsReplyCame) {
    load();
    EXPECT_EQ(backendMillis(), std::nullopt) << "before a login of this run";
    // A login well into the run, as a late switch of account is. The sandbox stamps its login time by the clock that
    // the frames do not move.
    frame(100);
    login();
    const std::int64_t loggedIn = clock.nowMillis();
    frame(30);
    ASSERT_TRUE(backendMillis());
    EXPECT_NEAR(static_cast<double>(*backendMillis() - loggedIn), 30'000, 100);

    // A login answered without its time tells none: 0 is no time, by which a wait would have begun in 1970.
    run->http.setInterceptor([](const HttpRequest& request) {
        if (request.path() != "/qv/auth/test") return HttpInterception();
        return HttpInterception::rewriting([](HttpReply& reply) {
            Table body = parseJson(reply.body).value_or(Value()).asTable();
            Table user = body["data"].asTable();
            body.set("data", user.set("login_time", Value()));
            reply.body = toJson(body);
        });
    });
    login();
    EXPECT_EQ(backendMillis(), std::nullopt);
}

}  // namespace
}  // namespace qm
