#pragma once

#include <fmt/format.h>

#include "player/money/MoneyLedger.h"
#include "player/net/AccountClient.h"
#include "player/net/NetTest.h"

// The invitation rewards and progress reports, played against the sandbox.

namespace qm {

/// A player whose invited friends finish the extra mission, so that both rewards are due for each.
class InviteRewardsTest : public NetTest {
protected:
    using enum RewardState;
    enum class Restart { kNone, kCrash };

    static constexpr char kReport[] = "/qv/inviter/reward/money/test";
    static constexpr char kList[] = "/qv/inviter/reward2/test";
    static constexpr char kClaim[] = "/qv/inviter/reward2/money/test";
    static constexpr char kProgress[] = "/qv/inviter/reward2/extra/test";
    static constexpr double kFriendMoney = 1.25;
    static constexpr double kExtraMoney = 2;

    /// The request never reaches the backend, and no reply comes.
    static HttpInterception unanswered() { return {HttpReply{.error = "timed out"}, false}; }

    InviteRewardsTest() {
        login();
        inviter = save().getUserLoginInfo();
        code = user().getUserTable().user_id;
        // The money would ask for a rating, on a screen that this floor has not.
        save().setIsOpenEvaluate(1);
    }

    static AccountClient& client() { return AccountClient::getInstance(); }
    static InvitationBook& book() { return MoneyLedger::getInstance().invitations(); }

    /// The id of the new friend's invitation.
    std::string inviteAFriend() {
        joinAsAFriend();
        book().sendShareTaskProgress({{"progress", 30}, {"max", 30}});
        frame();
        return backToTheInviter();
    }

    /// Signed in on this device as a new friend, who has reported the invitation.
    void joinAsAFriend() {
        signInAs(fmt::format("friend{}", ++friends));
        client().sendShareUserFlag(code);
        frame();
    }

    void signInAs(const std::string& openId) {
        save().saveUserLoginInfo(fmt::format(R"({{"openid":"{}","platform":0}})", openId));
        login();
    }

    /// The id of the newest friend's invitation.
    std::string backToTheInviter() {
        save().saveUserLoginInfo(inviter);
        login();
        return list()["data"][friends]["id"].toText();
    }

    /// A crash between two frames: the save keeps what the frames committed. The exchanges before it stay recorded.
    void crash() {
        const auto before = exchanges;
        startOn(Platform::kAndroid);
        exchanges = before;
    }

    /// With the login of the next start, under the account signed in last.
    void restartAs(Restart restart) {
        if (restart == Restart::kNone) return;
        crash();
        login();
    }

    Value list() {
        Value reply;
        book().shareData([&](const Value& list) { reply = list; });
        frame();
        return reply;
    }

    /// Both rewards of that invitation, with those amounts, and a frame for their replies to be heard.
    void sendBoth(const std::string& id, double friendMoney = kFriendMoney, double extraMoney = kExtraMoney) {
        book().sendClaim(InviteReward::kFriend, {{id, friendMoney}});
        book().sendClaim(InviteReward::kExtra, {{id, extraMoney}});
        frame();
        frame();
    }

    /// A claim that the backend pays and whose reply is lost; then a start that logs in before its save is loaded.
    void loseTheReplyAndLogInBeforeTheLoad(InviteReward reward, const std::string& id, double money) {
        intercept(reward == InviteReward::kFriend ? kReport : kClaim, HttpInterception::loseReply());
        book().sendClaim(reward, {{id, money}});
        frame();
        run->http.setInterceptor({});
        newRun();
        run->http.onFinished.connect(listener, [this](const HttpExchange& exchange) { exchanges.push_back(exchange); });
        logIn();
        frame();
    }

    static std::pair<RewardState, RewardState> statesOf(const std::string& id) {
        return {book().claimOf(InviteReward::kFriend, id).state, book().claimOf(InviteReward::kExtra, id).state};
    }

    /// What the backend has paid, as the list tells it.
    double paidByTheBackend() { return list()["inviter_money"].asNumber(); }

    std::string inviter;
    std::string code;
    int friends = 0;
};

}  // namespace qm
