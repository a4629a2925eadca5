/*
 * Opens screens that the usual path through the game does not visit, by session or by name, and
 * checks where their buttons lead. The second test feeds an encoded server reply into the Facebook
 * binding, which brings up a choice between two states of progress, and confirms that either
 * answer leaves the local save as it was.
 */
#include "engine/io/HttpClient.h"
#include "engine/io/Protobuf.h"
#include "player/net/GameServerClient.h"
#include "screens/legacy/home/DormantLayers.h"
#include "support/game/GameTest.h"
#include "ui/Effects.h"

namespace qm {
namespace {

using DormantScreensTest = GameTest;

TEST_F(DormantScreensTest, TheOlderSplashAndTheExchangeLeadHomeAndTheDebugScreenNowhere) {
    // Set before the start, so that the splash picks its French picture further down.
    options.game.language = DeviceLanguage::kFrench;
    startAtHome();
    run("session", {{"kind", "kDebug"}});
    waitFor("DebugLayer");
    tap("DebugLayer", "Button_enter");
    wait(1);
    EXPECT_EQ(state()["session"], "kDebug");

    open("SplashLayer");
    EXPECT_EQ(widget("SplashLayer", "loading_EN_2")["frame"], "SplashLayerViewRes1/loading_FR.png");
    waitFor("LoginTopEntry", 3);
    EXPECT_FALSE(isOpen("SplashLayer"));

    run("session", {{"kind", "kExchange"}});
    waitFor("ExchangeLayerView");
    tap("ExchangeLayerView", "Button_Back");
    waitFor("LoginTopEntry");

    const auto testView = GenericFunction::GetWidgetByCSB("TestView.csb");
    EXPECT_TRUE(TestViewCsb{testView.get()}._pButtonEnter->isVisible());
}

TEST_F(DormantScreensTest, ABindingThatMeetsAServerSaveAsksAndNeitherAnswerChangesAnything) {
    constexpr const char* kChoice = "SelectProgressDialog";
    // The local side of the choice: section 100103 shows as level 3, next to the 500 coins the
    // player starts with.
    put({{"chapterID", "1"}, {"sectionID", "100103"}});
    startAtHome();
    const struct {
        int serverSectionID;
        const char* shownLevel;
        const char* choice;
    } cases[] = {{100202, "7", "Node_1_Button_select"}, {999999, "?", "Node_2_Button_select"}};
    for (const auto& c : cases) {
        const Table info{{"uid", 77},
                         {"act", kType::kNetAct::bindingFacebook},
                         {"data", Table{{"_nSectionID", c.serverSectionID}, {"_nCoin", 2350}}}};
        const auto reply = Protobuf::getInstance().encode("quillmere.Result", Table{{"code", 200}, {"info", info}});
        HttpClient::getInstance().setInterceptor([reply](const HttpRequest& request) {
            // Only requests that carry this message get the prepared reply; the rest go through.
            return request.bodyMessage == "quillmere.GameInfo" ? HttpInterception::answer(200, *reply)
                                                               : HttpInterception{};
        });
        GameServerClient::getInstance().bandingFacebook(kType::kNetAct::bindingFacebook);
        wait(1);
        // The back key must not dismiss the choice, since the texts are read from it afterwards.
        back();
        wait(1);
        EXPECT_EQ(textOf(kChoice, "Node_1_level_number"), c.shownLevel);
        EXPECT_EQ(textOf(kChoice, "Node_1_coin_number"), "2350");
        EXPECT_EQ(textOf(kChoice, "Node_2_level_number"), "3");
        EXPECT_EQ(textOf(kChoice, "Node_2_coin_number"), "500");

        tap(kChoice, c.choice);
        wait(1);
        EXPECT_FALSE(isOpen(kChoice));
        EXPECT_EQ(saved("sectionID"), "100103");
        EXPECT_EQ(balance("coin"), 500);
    }
}

}  // namespace
}  // namespace qm
