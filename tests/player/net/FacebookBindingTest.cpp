/*
 * Binds a Facebook account from the start screen twice, first with the request refused and then
 * with it answered. After each attempt the save and the run's flags show whether the binding took.
 */
#include "data/Defs.h"
#include "engine/io/HttpClient.h"
#include "player/net/GameServerClient.h"
#include "player/save/SaveManager.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

using FacebookBindingTest = GameTest;

TEST_F(FacebookBindingTest, TheOverlayGoesWhateverTheReplyAndOnlySuccessBinds) {
    run("start");
    wait(0.1);
    auto& save = SaveManager::getInstance();
    const auto bind = [&] {
        GameServerClient::getInstance().bandingFacebook(kType::kNetAct::bindingFacebook);
        // The overlay has to be up as soon as the call returns, so this comes before the wait that
        // lets the reply in.
        EXPECT_TRUE(isOpen("WaitingLayer"));
        wait(0.1);
        EXPECT_FALSE(isOpen("WaitingLayer"));
    };
    save.saveFID("fb9");
    HttpClient::getInstance().setInterceptor([](const HttpRequest&) { return HttpInterception::refuse(); });
    bind();
    EXPECT_EQ(save._strIsBindingFB, "0");
    EXPECT_FALSE(runFlags().selectSave);

    HttpClient::getInstance().setInterceptor({});
    bind();
    EXPECT_EQ(save._strIsBindingFB, "1");
    EXPECT_NE(save._nUid, 0);
    EXPECT_TRUE(runFlags().selectSave);
}

}  // namespace
}  // namespace qm
