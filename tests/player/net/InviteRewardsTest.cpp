#include <fmt/format.h>

#include "player/net/AccountClient.h"
#include "player/net/NetTest.h"

namespace qm {
namespace {

constexpr char kReport[] = "/qv/inviter/reward/money/test";
constexpr char kList[] = "/qv/inviter/reward2/test";
constexpr char kClaim[] = "/qv/inviter/reward2/money/test";
constexpr char kProgress[] = "/qv/inviter/reward2/extra/test";
constexpr double kFriendMoney = 1.25;
constexpr double kExtraMoney = 2;

/// A player whose invited friends finish the extra mission, so that both rewards are due for each.
class InviteRewardsTest : public NetTest {
protected:
    enum class Restart { kNone, kOrdinary, kCrash };

    InviteRewardsTest() {
        login();
        inviter = save().getUserLoginInfo();
        code = user().getUserTable().user_id;
        // The money would ask for a rating, on a screen that this floor has not.
        save().setIsOpenEvaluate(1);
    }

    static AccountClient& client() { return AccountClient::getInstance(); }

    /// The id of the new friend's invitation.
    std::string inviteAFriend() {
        joinAsAFriend();
        client().sendShareTaskProgress({{"progress", 30}, {"max", 30}});
        frame();
        return backToTheInviter();
    }

    /// Signed in on this device as a new friend, who has reported the invitation.
    void joinAsAFriend() {
        save().saveUserLoginInfo(fmt::format(R"({{"openid":"friend{}","platform":0}})", ++friends));
        login();
        client().sendShareUserFlag(code);
        frame();
    }

    /// The id of the newest friend's invitation.
    std::string backToTheInviter() {
        save().saveUserLoginInfo(inviter);
        login();
        return list()["data"][friends]["id"].toText();
    }

    void restartAs(Restart restart) {
        if (restart == Restart::kNone) return;
        if (restart == Restart::kOrdinary) run->player->shutdown();
        startOn(Platform::kAndroid);
    }

    Value list() {
        Value reply;
        client().shareData([&](const Value& list) { reply = list; });
        frame();
        return reply;
    }

    void sendBoth(const std::string& id) {
        client().putRewardCompleteV2({{id, kFriendMoney}});
        client().putRewardExtraV2({}, Table{{"id", id}, {"reward_money", kExtraMoney}});
        frame();
    }

    /// Both rewards under that failure, and a list that the backend served before them but that arrives after.
    void sendBoth(const std::string& id, const HttpInterception& failure) {
        run->http.setInterceptor([=](const HttpRequest& request) {
            if (request.path() == kList) return HttpInterception::delay(1);
            return request.path() == kReport || request.path() == kClaim ? failure : HttpInterception();
        });
        Value early;
        client().shareData([&](const Value& list) { early = list; });
        frame();
        sendBoth(id);
        frame(1);
        run->http.setInterceptor({});
        EXPECT_EQ(early["data"][friends]["inviter_coin"], 0);
    }

    /// What the backend has paid, as the list tells it.
    double paidByTheBackend() { return list()["inviter_money"].asNumber(); }

    std::string inviter;
    std::string code;
    int friends = 0;
};

TEST_F(InviteRewardsTest, ARewardWhoseReplyIsLostIsCreditedOnceByTheFirstListAskedAfterIt) {
    const HttpInterception failures[] = {HttpInterception::loseReply(),
                                         HttpInterception::actThenAnswer(200, "\x13\xfe<html"),
                                         HttpInterception::actThenAnswer(504, "Gateway Timeout")};
    for (const bool restarts : {false, true}) {
        for (const HttpInterception& failure : failures) {
            SCOPED_TRACE(fmt::format("{} {}", failure.reply->status, restarts));
            const std::string id = inviteAFriend();
            const double before = balance(kMoney);
            exchanges.clear();
            sendBoth(id, failure);
            EXPECT_EQ(balance(kMoney), before);
            EXPECT_TRUE(client().isRewardReportInFlight(id));
            client().putRewardExtraV2({}, Table{{"id", id}, {"reward_money", kExtraMoney}});
            frame();
            EXPECT_EQ(sent("PUT", kClaim).size(), 1u) << "a claim is not made again before a list has told";
            if (restarts) startOn(Platform::kAndroid);

            const double paid = paidByTheBackend();
            EXPECT_EQ(balance(kMoney), before + kFriendMoney + kExtraMoney);
            EXPECT_EQ(balance(kMoney), paid);
            EXPECT_FALSE(client().isRewardReportInFlight(id));
            list();
            sendBoth(id);
            EXPECT_EQ(balance(kMoney), paid);
        }
    }
}

TEST_F(InviteRewardsTest, ARewardThatNeverReachedTheBackendIsSentAgainAndCreditedOnce) {
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts);
        const std::string id = inviteAFriend();
        const double before = balance(kMoney);
        sendBoth(id, HttpInterception::refuse());
        EXPECT_EQ(balance(kMoney), before);
        if (restarts) startOn(Platform::kAndroid);

        EXPECT_EQ(paidByTheBackend(), before);
        EXPECT_FALSE(client().isRewardReportInFlight(id));
        sendBoth(id);
        EXPECT_EQ(balance(kMoney), before + kFriendMoney + kExtraMoney);
        EXPECT_EQ(paidByTheBackend(), balance(kMoney));
    }
}

TEST_F(InviteRewardsTest, ARewardAnsweredWithoutAnAcceptanceIsCreditedOnceIfAndOnlyIfTheBackendPaidIt) {
    struct Case {
        const char* failure;
        HttpInterception reply;
        bool paid;
    };
    const Case cases[] = {
        {"paid, then 500", HttpInterception::actThenAnswer(500, "Internal Server Error"), true},
        {"paid, then 503", HttpInterception::actThenAnswer(503, "Service Unavailable"), true},
        {"paid, then 409", HttpInterception::actThenAnswer(409, R"({"code":409,"msg":"that reward is not due"})"),
         true},
        {"a refusal inside a 200", HttpInterception::answer(200, R"({"code":500})"), false},
    };
    for (const Restart restart : {Restart::kNone, Restart::kOrdinary, Restart::kCrash}) {
        for (const auto& [failure, reply, paid] : cases) {
            SCOPED_TRACE(fmt::format("{}, restart {}", failure, static_cast<int>(restart)));
            const std::string id = inviteAFriend();
            const double before = balance(kMoney);
            exchanges.clear();
            sendBoth(id, reply);
            EXPECT_EQ(balance(kMoney), before);
            EXPECT_TRUE(client().isRewardReportInFlight(id));
            EXPECT_TRUE(client().isExtraClaimWaiting(id));
            sendBoth(id);
            EXPECT_EQ(sent("PUT", kReport).size(), 1u) << "nothing is sent again before a list has told";
            EXPECT_EQ(sent("PUT", kClaim).size(), 1u);
            restartAs(restart);

            list();
            EXPECT_EQ(balance(kMoney), before + (paid ? kFriendMoney + kExtraMoney : 0));
            EXPECT_FALSE(client().isRewardReportInFlight(id));
            EXPECT_FALSE(client().isExtraClaimWaiting(id));
            // What the backend did not pay may be sent again, and what it paid is not.
            sendBoth(id);
            list();
            sendBoth(id);
            EXPECT_EQ(balance(kMoney), before + kFriendMoney + kExtraMoney);
            EXPECT_EQ(balance(kMoney), paidByTheBackend());
        }
    }
}

TEST_F(InviteRewardsTest, ALostProgressReportReachesTheBackendAfterTheNextLoginAndOpensTheExtraClaim) {
    const std::pair<Restart, HttpInterception> cases[] = {
        {Restart::kOrdinary, HttpInterception::answer(500)},
        {Restart::kCrash, HttpInterception::refuse()},
        {Restart::kCrash, HttpInterception::answer(200, R"({"code":404})")},
    };
    for (const auto& [restart, failure] : cases) {
        SCOPED_TRACE(failure.reply->status);
        joinAsAFriend();
        exchanges.clear();
        intercept(kProgress, failure);
        client().sendShareTaskProgress({{"progress", 28}, {"max", 30}});
        client().sendShareTaskProgress({{"progress", 29}, {"max", 30}});
        client().sendShareTaskProgress({{"progress", 30}, {"max", 30}});
        frame();
        EXPECT_EQ(sent("POST", kProgress).size(), 2u) << "only the newest waits for the one under way";
        restartAs(restart);
        login();
        login();
        ASSERT_EQ(sent("POST", kProgress).size(), 1u) << "sent once it is taken";
        EXPECT_EQ(sent("POST", kProgress)[0].decodedRequest(), Value(Table{{"progress", 30}, {"max", 30}}));

        const std::string id = backToTheInviter();
        EXPECT_EQ(list()["data"][friends]["invitee_task_extra"]["progress"], 30);
        const double before = balance(kMoney);
        client().putRewardExtraV2({}, Table{{"id", id}, {"reward_money", kExtraMoney}});
        frame();
        EXPECT_EQ(balance(kMoney), before + kExtraMoney);
        EXPECT_EQ(paidByTheBackend(), balance(kMoney));
    }
}

}  // namespace
}  // namespace qm
