#include "base/Files.h"
#include "base/Log.h"
#include "player/money/MoneyLedger.h"
#include "player/net/AccountClient.h"
#include "player/net/AccountRequests.h"
#include "player/net/NetTest.h"
#include "player/user/Login.h"
#include "ui/EventManager.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kAuth[] = "/qv/auth/test";
constexpr char kData[] = "/qv/client/data/test";
constexpr char kBalances[] = "/qv/user/info/test";
constexpr char kExtraReward[] = "/qv/inviter/reward2/money/test";
constexpr char kInvitations[] = "/qv/inviter/reward2/test";
constexpr char kRewardReport[] = "/qv/inviter/reward/money/test";

class AccountClientTest : public NetTest {
protected:
    static AccountClient& client() { return AccountClient::getInstance(); }
    static InvitationBook& book() { return MoneyLedger::getInstance().invitations(); }

    /// What the callback heard, if it was called.
    std::optional<bool> tryLogin() {
        std::optional<bool> outcome;
        logIn([&](bool succeeded) { outcome = succeeded; });
        frame();
        return outcome;
    }

    static RewardState extraClaim(const std::string& id) {
        return MoneyLedger::getInstance().invitations().claimOf(InviteReward::kExtra, id).state;
    }
    static RewardState friendReward(const std::string& id) {
        return MoneyLedger::getInstance().invitations().claimOf(InviteReward::kFriend, id).state;
    }

    /// Asks for the user game data, and uploads a newer record while the reply is on its way: what the ask then hears.
    Value fetchWhileUploading() {
        Value heard;
        client().getUserData("", [&](const Value& record) { heard = record; });
        save()._OverLevelCount = 2;
        synUserGameData();
        frame(1);
        frame(1);
        return heard;
    }

    std::vector<std::string> loginEvents() const {
        auto names = hostCalls;
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("log_in"); });
        return names;
    }
};

TEST_F(AccountClientTest, AnEmptyAccountGetsItsCoinsAndNoSecretIsLogged) {
    std::string log;
    Log::written().connect(listener, [&](LogLevel, const std::string& line) { log += line; });
    finance().setValueByFinanceType(kCoin, 20);

    EXPECT_EQ(tryLogin(), true);
    EXPECT_EQ(finance().getCount(kCoin), 500);
    EXPECT_EQ(sent("PUT", kBalances).at(0).decodedRequest(),
              parseJson(R"({"coin":500,"money":0,"money_today":0,"coin_today":0})"));
    EXPECT_THAT(loginEvents(), ElementsAre("log_in_success"));
    EXPECT_THAT(log, Not(HasSubstr(save().getUserCookie().substr(10, 20))));
}

TEST_F(AccountClientTest, WithoutDeviceDataTheCredentialIsRandomAndReused) {
    answer("getDeviceID", "");
    tryLogin();
    tryLogin();
    const Value body = sent("POST", kAuth).at(0).decodedRequest();
    const std::string id = body["openid"].asText();
    EXPECT_EQ(body, Value(Table{{"country", "CN"}, {"adid", id}, {"device_id", id}, {"openid", id}, {"platform", 0}}));
    EXPECT_EQ(sent("POST", kAuth).at(1).decodedRequest(), body);

    save().saveUserLoginInfo("");
    EXPECT_THAT(loginBody(), Not(HasSubstr(id))) << "a second device in the same second";
}

TEST_F(AccountClientTest, ALoginThatBringsNoUserIsAFailureThatTheBackendAnswered) {
    // What the callback hears, and the event: a 200 counts as a login that succeeded, even without a user.
    const std::tuple<HttpInterception, std::optional<bool>, const char*> cases[] = {
        {HttpInterception::answer(200, R"({"code":200})"), false, "log_in_success"},
        {HttpInterception::answer(200, R"({"data":"x"})"), false, "log_in_success"},
        {HttpInterception::answer(200, R"({"code":200,"data":[{"user_id":1}]})"), false, "log_in_success"},
        {HttpInterception::answer(200, "<html>"), false, "log_in_success"},
        {HttpInterception::answer(500, R"({"data":{"user_id":1}})"), std::nullopt, "log_in_fail"},
        {HttpInterception::refuse(), std::nullopt, "log_in_fail"},
    };
    for (const auto& [interception, outcome, event] : cases) {
        hostCalls.clear();
        intercept(kAuth, interception);
        EXPECT_EQ(tryLogin(), outcome);
        EXPECT_THAT(loginEvents(), ElementsAre(event));
    }
    EXPECT_EQ(user().getUserTable().user_id, "");
    EXPECT_EQ(MoneyLedger::getInstance().session().account(), std::nullopt) << "no account \"\" is signed in to";

    intercept(kData, HttpInterception::answer(200, "{}"));
    EXPECT_EQ(tryLogin(), false);
    intercept(kData, HttpInterception::answer(500, R"({"code":200,"data":{"overLevelCount":7}})"));
    EXPECT_EQ(tryLogin(), false) << "a 500 carries no record";
}

TEST_F(AccountClientTest, ADamagedLoginBodyGivesWayToTheDevicesOwn) {
    tryLogin();
    const std::string good = SaveManager::getInstance().getUserLoginInfo();
    for (const char* damaged :
         {"{\"open", R"({"openid":"a","platform":7})", R"({"openid":"a","platform":0,"country":1})"}) {
        SaveManager::getInstance().saveUserLoginInfo(damaged);
        EXPECT_EQ(tryLogin(), true);
        EXPECT_EQ(SaveManager::getInstance().getUserLoginInfo(), good);
    }
}

TEST_F(AccountClientTest, ARecordFetchedBeforeAnAcknowledgedUploadIsNotApplied) {
    tryLogin();
    run->http.setInterceptor(
        [](const HttpRequest& request) { return HttpInterception::delay(request.method == "POST" ? 1 : 0); });
    save()._OverLevelCount = 1;
    synUserGameData();
    frame();

    const Value heard = fetchWhileUploading();
    EXPECT_EQ(save()._OverLevelCount, 2);
    EXPECT_EQ(heard["overLevelCount"], 2) << "asked again once the upload was acknowledged";
}

TEST_F(AccountClientTest, AnUploadThatFailsLeavesTheRecordFetchedMeanwhileAsItCame) {
    tryLogin();
    run->http.setInterceptor([](const HttpRequest& request) {
        return request.method == "POST" ? HttpInterception::delay(1) : HttpInterception::answer(500);
    });
    exchanges.clear();
    const Value heard = fetchWhileUploading();
    EXPECT_TRUE(heard.isTable());
    EXPECT_EQ(sent("POST", kData).size(), 1u) << "asked once";
}

TEST_F(AccountClientTest, HeadersFollowThePlatform) {
    const std::tuple<Platform, const char*, const char*> cases[] = {
        {Platform::kAndroid, "Set-Cookie", "com.quill.word.puzzle.games.vorns.fun"},
        {Platform::kIPad, "cookie", "id9083614275"},
        {Platform::kDesktop, "cookie", "com.quill.word.puzzle.games.vorns.fun"},
    };
    for (const auto& [platform, cookieHeader, package] : cases) {
        startOn(platform);
        EXPECT_EQ(tryLogin(), true);
        const HttpHeaders headers = sent("POST", kData).at(0).request.headers;
        EXPECT_EQ(headers.size(), 3u);
        EXPECT_EQ(headerValue(headers, "Content-Type"), "application/x-protobuf;charset=utf-8");
        EXPECT_EQ(headerValue(headers, cookieHeader), save().getUserCookie());
        EXPECT_EQ(headerValue(headers, "Pkg-Name"), package);

        // A cookie handed in is set by its name, wherever that header stands.
        HttpRequest request = accountRequest("POST", kData);
        request.headers.push_back({"Accept", "*/*"});
        setCookie(request, "s=2;");
        EXPECT_EQ(headerValue(request.headers, cookieHeader), "s=2;");
        EXPECT_EQ(headerValue(request.headers, "Accept"), "*/*");
        EXPECT_EQ(request.headers.size(), 4u);
    }
}

TEST_F(AccountClientTest, CookiesLoseTheirAttributes) {
    const std::pair<const char*, const char*> cases[] = {
        {"s=1; Path=/", "s=1;"},
        {"a=1; Expires=Wed, 1 Jan 2031; Path=/,b=2; HttpOnly; Path=/", "a=1;b=2;"},
        {"", ""},
        {"; Path=/", ""},
    };
    for (const auto& [header, kept] : cases) EXPECT_EQ(cookieOf(header), kept) << header;
}

TEST_F(AccountClientTest, ANameCannotChangeTheStructureOfAReply) {
    intercept(
        "/qv/totalmoney/rank/list/test",
        HttpInterception::answer(200, R"({"data":[{"value":1,"name":"Zoë \u00e9\u0022,\u0022value\u0022:\u00229"}]})"));
    Value rows;
    client().getShareRankList([&](const Value& data) { rows = data; });
    frame();
    EXPECT_EQ(rows[1]["name"], R"(Zoë é","value":"9)");
    EXPECT_EQ(rows[1]["value"], 1);
}

TEST_F(AccountClientTest, ANameInLatin1LeavesTheLoginTheInvitationsAndTheLeaderboardReadable) {
    const std::string name = "Jos\xE9";
    intercept(kAuth, HttpInterception::answer(200, R"({"data":{"user_id":77,"coin":600,"name":")" + name + R"("}})"));
    tryLogin();
    EXPECT_EQ(user().getUserTable().user_id, "77");
    EXPECT_EQ(finance().getCount(kCoin), 600);

    intercept(kInvitations,
              HttpInterception::answer(200, R"({"code":200,"data":[{"id":1,"name":")" + name + R"("}]})"));
    EXPECT_EQ(invitations()["data"][1]["name"], "José");

    intercept("/qv/totalmoney/rank/list/test",
              HttpInterception::answer(200, R"({"data":[{"value":1,"name":")" + name + R"("}]})"));
    Value rows;
    client().getShareRankList([&](const Value& data) { rows = data; });
    frame();
    EXPECT_EQ(rows[1]["name"], "José");
}

TEST_F(AccountClientTest, StartUpChecksCallBackOnlyWithAnAnswer) {
    std::vector<int> heard;
    const auto ask = [&](int userType) {
        client().getConfigAndServerShield(userType, [&](bool) { heard.push_back(save().getSheild()); });
        client().getServerShield([&](int blocked) { heard.push_back(blocked); });
        frame();
    };
    ask(0);
    sandbox->setBlocked(true);
    ask(1);
    intercept("/", HttpInterception::answer(200, R"({"organic":3,"ret":"no"})"));
    ask(0);
    EXPECT_THAT(heard, ElementsAre(0, 0, 1, 1));
}

TEST_F(AccountClientTest, BalanceReportsCannotOvertakeEachOther) {
    tryLogin();
    exchanges.clear();
    intercept(kBalances, HttpInterception::delay(1));
    const auto change = [](int coins) {
        finance().setValueByFinanceType(kCoin, coins);
        MoneyLedger::getInstance().balances().synData();
    };
    // It reads the figures first; the frame of that reply commits its record, and it leaves then, slow to be answered.
    change(400);
    for (int i = 0; i < 4; ++i) frame();
    change(300);
    change(200);
    frame(1);
    ASSERT_EQ(sent("PUT", kBalances).size(), 1u);
    EXPECT_EQ(sent("PUT", kBalances)[0].decodedRequest()["coin"], 400);
    for (int i = 0; i < 8; ++i) frame(0.5);
    ASSERT_EQ(sent("PUT", kBalances).size(), 2u);
    EXPECT_EQ(sent("PUT", kBalances)[1].decodedRequest()["coin"], 200)
        << "the newest, once the one before was answered";
}

TEST_F(AccountClientTest, TheExtraRewardIsCreditedOnceAndOnlyWhenAccepted) {
    int confirmations = 0;
    const auto tapTwice = [&] {
        for (int tap = 0; tap < 2; ++tap) {
            book().sendClaim(InviteReward::kExtra, {{"7", 1.5}},
                             [&](bool accepted, const HttpReply&) { confirmations += accepted; });
        }
        frame();
        return finance().getValueByFinanceType(kMoney);
    };
    tryLogin();
    intercept(kExtraReward, HttpInterception::answer(200, R"({"code":500})"));
    EXPECT_EQ(tapTwice(), 0);
    EXPECT_EQ(extraClaim("7"), RewardState::kOpen);
    // Only a list asked a minute after the sending can tell that the backend did not pay it; this one says so.
    intercept(kInvitations, HttpInterception::answer(200, R"({"data":[{"id":7,"inviter_reward_extra":0}]})"));
    frame(kDoubtSeconds);
    book().shareData({});
    frame();
    EXPECT_EQ(extraClaim("7"), RewardState::kUnpaid);
    intercept(kExtraReward, HttpInterception::answer(200, R"({"code":200})"));
    EXPECT_EQ(tapTwice(), 1.5);
    EXPECT_EQ(tapTwice(), 1.5);
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(sent("PUT", kExtraReward).size(), 2u);
    EXPECT_EQ(sent("PUT", kExtraReward).back().request.body, R"({"7":1.5})");
}

TEST_F(AccountClientTest, AnInvitedFriendShowsInTheInvitersListUntilPaid) {
    tryLogin();
    const std::string inviter = save().getUserLoginInfo();
    const std::string code = user().getUserTable().user_id;
    save().saveUserLoginInfo(R"({"openid":"friend","platform":0})");
    tryLogin();
    client().sendShareUserFlag("");
    frame();
    EXPECT_FALSE(save().isShareUser());
    client().sendShareUserFlag(code);
    book().sendShareTaskProgress({{"progress", 4}, {"max", 30}});
    frame();
    EXPECT_TRUE(save().isShareUser());

    save().saveUserLoginInfo(inviter);
    tryLogin();
    std::vector<std::string> heard;
    // The second report is not sent: the backend would refuse it, and a refusal could hide a payment.
    for (int report = 0; report < 2; ++report) {
        book().sendClaim(InviteReward::kFriend, {{"1", 1.25}},
                         [&](bool accepted, const HttpReply&) { heard.push_back(accepted ? "yes" : "no"); });
        EXPECT_EQ(friendReward("1"), report == 0 ? RewardState::kOpen : RewardState::kCredited);
        frame();
        EXPECT_EQ(friendReward("1"), RewardState::kCredited);
    }
    EXPECT_THAT(heard, ElementsAre("yes"));
    EXPECT_EQ(sent("PUT", kRewardReport).size(), 1u);

    Value list;
    book().shareData([&](const Value& reply) { list = reply; });
    frame();
    EXPECT_EQ(list["inviter_money"], 1.25);
    EXPECT_EQ(list["data"][1]["invitee_task_extra"]["progress"], 4);
}

TEST_F(AccountClientTest, AListThatThePlayerAsksForNeedsANetworkAndSaysSo) {
    answer("getNetWorkTypeContent", 0);
    EXPECT_FALSE(MoneyLedger::getInstance().withdrawals().askOrders({}));
    frame();
    EXPECT_THAT(sent("POST", "/qv/withdraw/cash/test"), IsEmpty());
    EXPECT_THAT(toasts, ElementsAre("Please make sure the network is connected"));
}

TEST_F(AccountClientTest, PicturesLandInTheWritableFolderAndNowhereElse) {
    std::vector<std::string> files;
    EventManager::getInstance().addEventListener(kType::kEvent::kDownloadImageFinish, listener, [&](const Value& data) {
        files.push_back(data["fileName"].asText());
    });
    const std::string address = sandbox->url() + "/users/5/picture";
    for (const char* name : {"avatar/../../x", "../x", "a\\b", ""}) client().GameDownloadImage(name, address);
    frame();
    EXPECT_THAT(exchanges, IsEmpty());

    client().GameDownloadImage("missing", sandbox->url() + "/nothing.png");
    client().GameDownloadImage("avatar5", address);
    frame();
    ASSERT_THAT(files, ElementsAre(downloadedImagePath("avatar5")));
    EXPECT_TRUE(getFile(files[0])->starts_with("\x89PNG"));
    EXPECT_FALSE(fileExist(downloadedImagePath("missing")));
}

}  // namespace
}  // namespace qm
