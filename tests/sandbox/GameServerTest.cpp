/*
 * Checks the sandbox's protobuf endpoints for user ids, logs and configuration by encoding
 * requests, sending them over HTTP and decoding the answers. Most requests go through post(),
 * which sends them without a login and fails the test on a status other than 200. What a reply
 * doesn't show is read from the sandbox directly, through its stored log records. The fixture's
 * constructor registers the message descriptors before a test body encodes anything.
 */
#include "engine/io/Protobuf.h"
#include "sandbox/SandboxTest.h"

namespace qm {
namespace {

class SandboxGameServerTest : public SandboxTest {
protected:
    SandboxGameServerTest() {
        for (const char* name : {"Game", "GameLog", "Ad", "Gold"}) {
            codec.registerDescriptors(getFile(fmt::format("{}pb/{}.pb", resourceFolder(), name)).value_or(""));
        }
    }

    // Message names come without their package, so "GameInfo" is encoded as "quillmere.GameInfo".
    // A body that can't be decoded becomes an empty Value here, and the caller's checks on its
    // fields have to notice.
    Value post(const char* path, const std::string& request, const Table& fields, const std::string& reply) {
        const HttpReply answer = call({}, "POST", path, codec.encode("quillmere." + request, fields).value());
        EXPECT_EQ(answer.status, 200) << answer.body;
        return codec.decode("quillmere." + reply, answer.body).value_or(Value());
    }

    MessageCodec codec;
};

TEST_F(SandboxGameServerTest, HandsOutUserIdsAndFindsOneByItsFacebookId) {
    // sycnData is 2 and switchFacebook is 5; the value 3 is skipped.
    enum Act { getUid = 1, sycnData, bindingFacebook = 4, switchFacebook };
    const auto sync = [&](const Value& uid, const char* fid, Act act) {
        return post("/tessel/android/game/sync", "GameInfo", {{"uid", uid}, {"fid", fid}, {"act", act}}, "Result");
    };
    const Value first = sync(0, "0", getUid);
    EXPECT_EQ(first, parseJson(R"({"code":200,"serverTime":1800000000,"info":{"uid":1,"act":1,"version":"0"}})"));
    EXPECT_EQ(sync(0, "0", getUid)["info"]["uid"], 2);
    EXPECT_EQ(sync(1, "", sycnData)["info"]["uid"], 1);
    sync(1, "fb", bindingFacebook);
    // User 2 asks, but "fb" was bound to user 1 just before, so the answer is 1.
    EXPECT_EQ(sync(2, "fb", switchFacebook)["info"]["uid"], 1);
}

TEST_F(SandboxGameServerTest, KeepsOnlyTheNewestLogRecords) {
    Table records = Table::list();
    for (int i = 1; i <= 1500; ++i) records.append(std::to_string(i));
    EXPECT_EQ(post("/tessel/ios/game/log", "LogRequest", {{"time", 1}, {"data", records}}, "LogResponse")["code"], 200);

    const auto kept = sandbox->logRecords();
    ASSERT_EQ(kept.size(), 1000u);
    // Of the 1500 records the oldest 500 are dropped, leaving 501 to 1500 in order.
    EXPECT_EQ(kept.front(), "501");
    EXPECT_EQ(kept.back(), "1500");
}

TEST_F(SandboxGameServerTest, ALogRecordIsKeptWithoutTheIdThatLogsTheDeviceIn) {
    const Table records = Table::list({R"(Start,1,{"country":"US","device_id":"secret"},7,)"});
    post("/tessel/ios/game/log", "LogRequest", {{"time", 1}, {"data", records}}, "LogResponse");
    const std::string kept = sandbox->logRecords().at(0);
    EXPECT_EQ(kept.find("secret"), kept.npos);
    // The record is comma-separated text around a JSON object, and the fields on both sides of the
    // object must survive the removal.
    EXPECT_TRUE(kept.starts_with("Start,1,") && kept.ends_with("},7,")) << kept;
}

TEST_F(SandboxGameServerTest, ServesTheConfiguration) {
    sandbox->setConfig("ad", "normalSection", Table::list({"{9,2,0}", "", ""}));
    sandbox->setConfig("game", "removeAds", 0);
    const Table request{{"version", "0.01.00"}, {"country", ""}};
    const Value ads = post("/ad/tesselAnd", "AdRequest", request, "AdResponse");
    EXPECT_EQ(ads["shuffle"], 10);
    // Table lists count from 1, so this is the first entry set above.
    EXPECT_EQ(ads["normalSection"][1], "{9,2,0}");
    EXPECT_EQ(post("/gold/tesselIos", "CoinRequest", request, "CoinResponse")["initGold"], 500);
    EXPECT_EQ(call({}, "GET", "/tessel/ios/game/env?").body, "0");
}

TEST_F(SandboxGameServerTest, AnswersABurstOfRequestsSentInOneFrame) {
    constexpr int kBurst = 40;
    std::vector<int> statuses;
    for (int i = 0; i < kBurst; ++i) {
        const auto body = codec.encode("quillmere.LogRequest", Table{{"time", 1}, {"data", Table::list({"x"})}});
        http.send({"POST", sandbox->url() + "/tessel/ios/game/log", {}, *body}, http,
                  [&](const HttpReply& reply) { statuses.push_back(reply.status); });
    }
    // All forty requests are queued before this first update; waiting after each send, as fetch()
    // does, would send them one at a time.
    http.update(0);
    http.waitUntilIdle(20);
    EXPECT_EQ(statuses, std::vector(kBurst, 200));
    EXPECT_EQ(std::ssize(sandbox->logRecords()), kBurst);
}

}  // namespace
}  // namespace qm
