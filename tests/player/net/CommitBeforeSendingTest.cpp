#include "data/Settings.h"
#include "player/net/NetTest.h"
#include "support/SyncCounter.h"

// What a request needs the save to hold is committed before it leaves: on the disk for a request held for the commit,
// and in the last wait of a run as much as in a frame.

namespace qm {
namespace {

constexpr char kBalances[] = "/qv/user/info/test";

class CommitBeforeSendingTest : public NetTest {
protected:
    CommitBeforeSendingTest() { login(); }
};

TEST_F(CommitBeforeSendingTest, AFrameThatReleasesAHeldRequestCommitsToTheDisk) {
    SyncCounter syncs;
    startOn(Platform::kAndroid);
    login();
    syncs.takeLogSyncs();

    setStr("sound", "close");
    frame();
    EXPECT_EQ(syncs.takeLogSyncs(), 0) << "an ordinary frame";

    HttpRequest request = accountRequest("POST", settings().withdrawalUrl, toJson(Table{{"wd_type", 1}}));
    request.afterCommit = true;
    run->http.send(std::move(request), listener);
    frame();
    EXPECT_GT(syncs.takeLogSyncs(), 0);
    EXPECT_EQ(sent("POST", settings().withdrawalUrl).size(), 1u);
    run.reset();
}

TEST_F(CommitBeforeSendingTest, AReportSentInTheLastWaitLeavesAfterTheCommitOfItsRecord) {
    // The first report is under way at the quit, so the second, owed meanwhile, goes from its completion.
    finance().addValueByFinanceType(kMoney, 1);
    finance().addValueByFinanceType(kMoney, 1);
    save()._OverLevelCount = 1;
    std::vector<bool> committedAtTheReply;
    run->http.onFinished.connect(listener, [this, &committedAtTheReply](const HttpExchange& exchange) {
        if (exchange.request.path() == kBalances) committedAtTheReply.push_back(!run->store->hasUncommittedChanges());
    });

    run->player->shutdown();
    // However many replies the wait hears, the newest report left after the commit of its record.
    ASSERT_FALSE(committedAtTheReply.empty());
    EXPECT_TRUE(committedAtTheReply.back());
    EXPECT_EQ(sent("PUT", kBalances).back().decodedRequest()["money"], 2);
}

}  // namespace
}  // namespace qm
