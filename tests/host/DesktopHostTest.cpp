/*
 * Checks the desktop host alone, without the game: fixed answers, videos, purchases, the offer
 * wall, the lucky card, the login and the journal of calls. The host is driven, so its requests
 * settle by themselves as the director steps through frames. Calendar time comes from the manual
 * clock instead, which moves when a test advances it. Several tests build the host again over the
 * same folder to see what it remembers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Json.h"
#include "base/ManualClock.h"
#include "base/TempDir.h"
#include "engine/scene/Director.h"
#include "host/DesktopHost.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() { restart(); }

    // The folder stays the same, so what the old host stored there is found by the new one.
    void restart() {
        desktop.reset();
        desktop.emplace(HostOptions{.dataFolder = folder.path(), .driven = true});
    }
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) director.step(1.f / 60);
    }
    // Half a second, which is what the host takes to settle a request such as a video.
    void settle() { runFrames(30); }
    void buy(const std::string& product) {
        // The same two calls in the same order as the game's purchase test. The state is set after
        // the request and must not undo it.
        host().purchase(product);
        host().setPurchaseState(ShopType::TYPE_IN_BUYING);
    }

    TempDir folder;
    ManualClock clock{1'800'000'000};
    Director director{{768, 1366}};
    std::optional<DesktopHost> desktop;
};

TEST_F(DesktopHostTest, AnswersAreFixedCheckedAndRestored) {
    // setAnswer returns an error text or nothing, so false means that the answer was accepted.
    EXPECT_FALSE(desktop->setAnswer("getIsInshop", 0));
    EXPECT_FALSE(desktop->setAnswer("getMoneyLimit", Table{{"limits", Table::list({1, 2})}}));
    EXPECT_THAT(desktop->setAnswer("getIsInshop", "two"), Optional(HasSubstr("must be a number")));
    EXPECT_THAT(desktop->setAnswer("video", "maybe"), Optional(HasSubstr("\"closed\"")));
    // Names are compared with their case: getIsInShop is refused although getIsInshop exists.
    EXPECT_THAT(HostAnswers::findError({{"getIsInShop", 1}}), Optional(HasSubstr("getIsInShop")));
    EXPECT_EQ(host().getIsInshop(), 0);
    EXPECT_EQ(host().getMoneyLimit(), R"({"limits":[1,2]})");

    // An empty value removes the fixed 0 and brings back the host's own answer, 1.
    EXPECT_FALSE(desktop->setAnswer("getIsInshop", {}));
    EXPECT_EQ(host().getIsInshop(), 1);
}

TEST_F(DesktopHostTest, AVideoClearsTheLastResultAndSettlesAfterHalfASecond) {
    // The second round is the real check of clearing: a result left from the first would be read
    // as rewarded at frame 29, before the new video settles at frame 30.
    for (int video = 0; video < 2; ++video) {
        host().showRewardVideo(0);
        runFrames(29);
        EXPECT_EQ(host().getRewardVideoResult(), VideoResult::kUndecided);
        runFrames(1);
        EXPECT_EQ(host().getRewardVideoResult(), VideoResult::kRewarded);
    }
    desktop->setAnswer("video", "none");
    host().showRewardVideo(0);
    settle();
    EXPECT_EQ(host().getRewardVideoResult(), VideoResult::kUndecided);
    EXPECT_EQ(host().getRewardVideoLoadOK(1), 0);
}

TEST_F(DesktopHostTest, NoVideoIsReadyAfterAClosedOneUntilItsScreenCanGiveUp) {
    desktop->setAnswer("video", "closed");
    host().showRewardVideo(0);
    // A wait gives up above 32 seconds and only while no video is ready. After 33 seconds there
    // must still be none, or a screen whose video was closed would go on waiting. By 36 seconds
    // one is ready again.
    runFrames(33 * 60);
    EXPECT_EQ(host().getRewardVideoResult(), VideoResult::kClosed);
    EXPECT_FALSE(host().rewardVideoDidLoad());
    runFrames(3 * 60);
    EXPECT_TRUE(host().rewardVideoDidLoad());
}

TEST_F(DesktopHostTest, ASecondTapCannotReplaceOrLoseAPurchase) {
    buy("small_0.99");
    // This comes while the first purchase is pending, and the one below after it has succeeded but
    // before it is collected. Neither may take its place.
    buy("large_49.99");
    settle();
    buy("large_49.99");
    settle();
    EXPECT_EQ(host().getPurchaseState(), ShopType::TYPE_BUY_SUC);
    EXPECT_EQ(host().getPurchaseSKU(), "small_0.99");

    // Marking the purchase as done frees the store for the next one.
    host().setPurchaseState(ShopType::TYPE_DONE);
    desktop->setAnswer("store", "failure");
    buy("large_49.99");
    settle();
    EXPECT_EQ(host().getPurchaseState(), ShopType::TYPE_BUY_FAILURE);
}

TEST_F(DesktopHostTest, OfferWallCoinsAreHandedOutOnce) {
    desktop->setAnswer("offerWall", "success");
    host().showIntegralwall("10001");
    settle();
    ASSERT_TRUE(host().integralwallDidLoad());
    EXPECT_GT(host().getIntegralwallAddCoins(), 0);

    restart();
    // The offer wall is asked to succeed again, so the 0 below comes from what was stored and not
    // from a missing answer.
    desktop->setAnswer("offerWall", "success");
    host().showIntegralwall("10001");
    settle();
    EXPECT_EQ(host().getIntegralwallAddCoins(), 0) << "the next offer is hours away";

    desktop->setAnswer("getIntegralwallAddCoins", 7);
    // A fixed amount is handed out once as well: the first read gives 7 and the next 0.
    EXPECT_EQ(host().getIntegralwallAddCoins(), 7);
    EXPECT_EQ(host().getIntegralwallAddCoins(), 0);
    EXPECT_FALSE(host().integralwallDidLoad());
}

TEST_F(DesktopHostTest, TheLuckyCardPaysOnceUntilItsCountdownEndsEvenAcrossARestart) {
    int prizes = 0;
    int countdown = 0;
    // Restarting inside the helper makes each opening a new run, so only stored state can hold
    // back the prize.
    const auto startAndOpenCard = [&] {
        restart();
        desktop->setAnswer("luckyCard", "success");
        host().setBoxRewardFun([&](const std::string&) { ++prizes; });
        host().setBoxTimeFun([&](int seconds) { countdown = seconds; });
        host().showLuackCard();
        settle();
    };
    startAndOpenCard();
    startAndOpenCard();
    EXPECT_EQ(prizes, 1);
    // Moves the clock by the seconds the host itself announced. The three openings therefore pay
    // 1, 1 and 2 prizes in total.
    clock.advance(countdown);
    startAndOpenCard();
    EXPECT_EQ(prizes, 2);
}

TEST_F(DesktopHostTest, TheDeviceAndItsFacebookAccountStayTheSame) {
    const auto identity = [&] {
        host().loginFacebook();
        // The login is pending until the host settles, even when it succeeds.
        EXPECT_EQ(host().getFacebookLoginResult(), FacebookLoginResult::kPending);
        settle();
        EXPECT_EQ(host().getFacebookLoginResult(), FacebookLoginResult::kSuccess);
        return std::pair((*parseJson(host().getDeviceID()))["device_id"].asText(),
                         (*parseJson(host().getFacebookID()))["openid"].asText());
    };
    const auto first = identity();
    restart();
    EXPECT_EQ(identity(), first);
    // The device and the account need different identities, so one cannot stand in for the other.
    EXPECT_NE(first.first, first.second);
}

TEST_F(DesktopHostTest, TheJournalHearsNoQueriesSecretsOrRefusedAddresses) {
    std::vector<std::string> journal;
    desktop->called.connect(director,
                            [&](const auto& call, const Table& args) { journal.push_back(call + toJson(args)); });
    host().rewardVideoDidLoad();
    host().sendUserInfo(R"({"token":"secret"})");
    for (const char* address :
         {"file:///etc/passwd", "-x", "http://", "http:///a", "https://a b", "https://a.example/?b"}) {
        host().openURL(address);
    }
    // Of the calls above, the query leaves no entry, the user info appears without its argument,
    // and only the last of the six addresses is opened and recorded.
    EXPECT_THAT(journal, ElementsAre("sendUserInfo[]", R"(openURL["https://a.example/?b"])"));
}

}  // namespace
}  // namespace qm
