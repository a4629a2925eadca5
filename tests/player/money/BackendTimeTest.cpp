#include "base/Json.h"
#include "player/PlayerTest.h"

namespace qm {
namespace {

/// The backend's time as the money books read it, and a backend whose login replies lose their time.
class BackendTimeTest : public PlayerTest {
protected:
    std::optional<std::int64_t> backendMillis() const { return run->accounts.moneyPorts.ports().clock.backendMillis(); }

    /// Every login reply from now on comes without its `login_time`; `count` is raised at each.
    void loseLoginTimes(int* count = nullptr) {
        run->http.setInterceptor([count](const HttpRequest& request) {
            if (request.path() != "/qv/auth/test") return HttpInterception();
            return HttpInterception::rewriting([count](HttpReply& reply) {
                Table body = parseJson(reply.body).value_or(Value()).asTable();
                Table user = body["data"].asTable();
                body.set("data", user.set("login_time", Value()));
                reply.body = toJson(body);
                if (count) ++*count;
            });
        });
    }
};

TEST_F(BackendTimeTest, TheBackendsTimeIsThatOfTheLoginCarriedOnByTheGamesOwnTimeSinceItsReplyCame) {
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
    loseLoginTimes();
    login();
    EXPECT_EQ(backendMillis(), std::nullopt);
}

TEST_F(BackendTimeTest, TheReadOfTheFiguresBeforeAReportTellsTheBackendsTimeAndOneWithoutATimeLeavesItAsItWas) {
    // The money would ask for a rating, on a screen that this floor has not.
    save().setIsOpenEvaluate(1);
    load();
    login();
    frame();
    const std::int64_t loggedIn = clock.nowMillis();
    constexpr std::int64_t kHour = 3600 * 1000;
    const auto earnAndReport = [this] {
        finance().addValueByFinanceType(kMoney, 5);
        for (int each = 0; each < 4; ++each) frame();
    };
    // The backend's clock an hour ahead from now on, which only its replies can tell.
    sandbox->setOrderClockOffset(3600);
    earnAndReport();
    ASSERT_TRUE(backendMillis());
    EXPECT_NEAR(static_cast<double>(*backendMillis() - loggedIn), kHour, 1000) << "as the read told it";
    EXPECT_NEAR(static_cast<double>(user().getUserTable().login_time - loggedIn), kHour, 1000);

    int reads = 0;
    loseLoginTimes(&reads);
    sandbox->setOrderClockOffset(2 * 3600);
    earnAndReport();
    ASSERT_EQ(reads, 1) << "the report read the figures first";
    ASSERT_TRUE(backendMillis()) << "a read without a time takes none away";
    EXPECT_NEAR(static_cast<double>(*backendMillis() - loggedIn), kHour, 1000);
    EXPECT_NEAR(static_cast<double>(user().getUserTable().login_time - loggedIn), kHour, 1000);
}

}  // namespace
}  // namespace qm
