/*
 * Drives the protobuf client of the game server and checks the log records that arrive, the
 * channel in the log base, the replies that move the server time and the reading of the remove-ads
 * switch. Replies come in during frame(), so a test that sends something runs a frame before it
 * looks at the save, the client or the sandbox.
 */
#include "player/net/GameServerClient.h"
#include "player/net/LogRecords.h"
#include "player/net/NetTest.h"

namespace qm {
namespace {

using kType::kNetAct;
using testing::ElementsAre;

constexpr char kSync[] = "/tessel/android/game/sync";
constexpr char kLog[] = "/tessel/android/game/log";

class GameServerClientTest : public NetTest {
protected:
    GameServerClientTest() { answer("getDeviceID", "dev"); }

    static GameServerClient& client() { return GameServerClient::getInstance(); }

    // Encodes the JSON as the named protobuf message, so a rejected reply is rejected for its
    // status or its fields. The JSON must parse, as the result is dereferenced at once.
    HttpInterception message(int status, const char* name, const char* json) {
        return HttpInterception::answer(status, protobuf.encode(name, *parseJson(json)).value());
    }
};

TEST_F(GameServerClientTest, RecordsReachTheServerInTheirFormat) {
    save().saveFID("fb9");
    save()._nCurThemeID = 3;
    save()._nChallengeChapterID = 2;
    save()._nChallengeSectionID = 77;
    finance().setValueByFinanceType(kCoin, 1'250'000);

    postLogSingle(kType::kProtoHead::Start + getLogBase());
    client().sendGameDate(kNetAct::getUid);
    frame();
    postLogMulti({logRecord(kType::kProtoHead::AddCoin, {100101, kType::kGetGoldType::spin, 25, ""})});
    frame();
    // Start goes out before the uid request, so it has zeros where Reg and AddCoin carry 1, fb9
    // and 1250000, although the Facebook ID and the coins were set first.
    EXPECT_THAT(sandbox->logRecords(),
                ElementsAre("Start,0.01.00,1,1,0,dev,0,0,0,0,1,100101,2,77,",
                            "Reg,0.01.00,1,1,1,dev,1,fb9,1250000,0,1,100101,2,77,,3",
                            "AddCoin,0.01.00,1,1,1,dev,1,fb9,1250000,0,1,100101,2,77,100101,spin,25,"));
    EXPECT_EQ(client().getServerTime(), clock.now());
}

// French turns Android's channel from 1, as in the records above, into 13, while the desktop has 0
// even in French.
TEST_F(GameServerClientTest, TheChannelTellsThePlatformAndTheFrenchLevels) {
    const std::pair<Platform, const char*> cases[] = {{Platform::kAndroid, ",0.01.00,13,1,"},
                                                      {Platform::kIPhone, ",0.01.00,23,2,"},
                                                      {Platform::kIPad, ",0.01.00,23,3,"},
                                                      {Platform::kDesktop, ",0.01.00,0,0,"}};
    for (const auto& [platform, start] : cases) {
        startOn(platform);
        save()._strLanguageLibTypeFlag = "FR";
        EXPECT_THAT(getLogBase(), testing::StartsWith(start));
    }
}

TEST_F(GameServerClientTest, OnlyAGoodReplySetsTheServerTime) {
    const auto timeAfterLog = [&](HttpInterception interception) {
        intercept(kLog, std::move(interception));
        postLogSingle("x");
        frame();
        return client().getServerTime();
    };
    // The order matters: the first reply sets 5, and the later ones must leave it there. A 206
    // counts but a 207 does not, nor does a body with code 500, without a time or undecodable.
    EXPECT_EQ(timeAfterLog(message(206, responseMessageNameLog, R"({"code":200,"serverTime":5})")), 5);
    EXPECT_EQ(timeAfterLog(message(207, responseMessageNameLog, R"({"code":200,"serverTime":6})")), 5);
    EXPECT_EQ(timeAfterLog(message(200, responseMessageNameLog, R"({"code":500,"serverTime":7})")), 5);
    EXPECT_EQ(timeAfterLog(message(200, responseMessageNameLog, R"({"code":200})")), 5);
    EXPECT_EQ(timeAfterLog(HttpInterception::answer(200, "\xFF nonsense")), 5);

    intercept(kSync, message(200, responseMessageNameResult, R"({"code":500,"serverTime":8,"info":{"uid":4}})"));
    client().sendGameDate(kNetAct::sycnData);
    frame();
    EXPECT_EQ(client().getServerTime(), 8) << "a sync reply does so whatever its code";
    EXPECT_EQ(save()._nUid, 0);
}

TEST_F(GameServerClientTest, OverlappingRequestsOfOneMessageShareTheFirstReply) {
    std::vector<int> heard;
    for (const int uid : {41, 42}) {
        client().RequestConnect(
            buildGameInfo(uid, "0", "1", 0, kNetAct::sycnData), requestMessageNameGameInfo,
            [&](const Value& reply) { heard.push_back(reply["info"]["uid"].asInt()); }, settings().netUrl);
    }
    frame();
    // Both requests leave, yet the reply for 41 goes to both callbacks, so the second never hears
    // 42.
    EXPECT_THAT(heard, ElementsAre(41, 41));
    EXPECT_EQ(sent("POST", kSync).size(), 2u);
}

TEST_F(GameServerClientTest, TheRemoveAdsSwitchHidesTheBadgeOnlyForZero) {
    // The rows build on each other: the failed 500 and 404 expect what the row before them left,
    // false and then true. A trailing newline still reads as zero, an empty body does not.
    const std::tuple<int, const char*, bool> cases[] = {{200, "0", false},   {500, "1", false}, {200, "", true},
                                                        {200, "0\n", false}, {200, "1", true},  {404, "0", true}};
    for (const auto& [status, body, shown] : cases) {
        intercept("/tessel/ios/game/env?", HttpInterception::answer(status, body));
        client().RequestGet("", settings().removedAdsSwitchUrl);
        frame();
        EXPECT_EQ(save()._shopDialogShowAdsIcon, shown) << status << body;
    }
}

}  // namespace
}  // namespace qm
