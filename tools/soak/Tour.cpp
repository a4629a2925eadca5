/*
 * Drives a game through the screens that talk to a server, so that soaks can record the calls or
 * interfere with them. A run goes through prepareTheTour, a reopening of the game, then
 * takeTheTour; after another reopening, checkItStillPlays shows whether the game survived. The
 * steps share the game's singletons, among them the HttpClient, which also carries the friend's
 * requests.
 */
#include "soak/Tour.h"

#include "base/Json.h"
#include "engine/io/HttpClient.h"
#include "player/finance/FinanceManager.h"
#include "player/net/AccountRequests.h"
#include "player/save/SaveManager.h"

namespace qm {
namespace {

// The sandbox numbers its accounts in the order of their first login.
constexpr char kPlayerCode[] = "10001";
// Holds only while the player logs in before the friend, an order that prepareTheTour keeps.
constexpr char kFriendCode[] = "10002";
constexpr double kWithdrawnDollars = 50;

void visit(const Pilot& pilot, const char* command, Table fields,
           std::initializer_list<std::pair<const char*, const char*>> taps = {}) {
    pilot.run(command, std::move(fields));
    pilot.wait(1.5);
    for (const auto& [screen, widget] : taps) {
        pilot.tap(screen, widget);
        pilot.wait(1.5);
    }
    // Goes back to the main session, so that the next visit does not start on top of this one's
    // screens.
    pilot.run("session", {{"kind", "kMain"}});
    pilot.wait(0.5);
}

bool startInCashMode(const Pilot& pilot) {
    pilot.run("host", {{"values", Table{{"getLoadingResultOK", 1}, {"getInviteFriendsCode", kFriendCode}}}});
    pilot.run("start");
    // False when the home entry has not appeared after 30 seconds. The host values are set before
    // the start, so they are in place while the game loads.
    return pilot.run("wait", {{"seconds", 30}, {"until", "LoginTopEntry"}})["ok"].asBool();
}

HttpReply postAsFriend(const char* path, const Table& body, const std::string& cookie = {}) {
    HttpRequest request = anonymousRequest("POST", path, packageName());
    request.headers.push_back({"cookie", cookie});
    request.body = toJson(body);
    HttpReply answer;
    const Owner sender;
    HttpClient::getInstance().send(request, sender, [&](const HttpReply& reply) { answer = reply; });
    // The callback writes to a local variable, so the reply has to arrive before this function
    // returns. If none does in time, the caller gets a default HttpReply.
    HttpClient::getInstance().waitUntilIdle(30);
    return answer;
}

/// The amount is a gift, so that the tour never leaves the player poorer.
void withdraw(const Pilot& pilot) {
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kMoney, kWithdrawnDollars);
    pilot.run("open", {{"screen", "GameWithdrawal"}});
    pilot.wait(1);
    for (const char* entry : {"TextField_2", "TextField_2_0"}) {
        pilot.tap("GameWithdrawal", entry);
        pilot.run("type", {{"text", "a@example.org"}, {"enter", true}});
    }
    pilot.tap("GameWithdrawal", "Button_1");
    pilot.wait(1);
}

}  // namespace

void prepareTheTour(ScratchGame& game) {
    const Pilot& pilot = game.pilot();
    startInCashMode(pilot);
    // The inner call answers the level it reached, and the outer one goes on past that level,
    // which takes clearing it.
    pilot.reachLevel(pilot.reachLevel());
    pilot.reachHome();

    const HttpReply login = postAsFriend("/qv/auth/test", {{"openid", "friend"}, {"platform", 0}});
    const std::string header = headerValue(login.headers, "Set-Cookie");
    // Keeps the name and value only: "sid=abc; Path=/" becomes "sid=abc". Without a semicolon,
    // find gives npos and the whole header stays.
    const std::string cookie = header.substr(0, header.find(';'));
    postAsFriend("/qv/invitee/reward/test", {{"invite_code", kPlayerCode}}, cookie);
    postAsFriend("/qv/inviter/reward2/extra/test", {{"progress", 10}, {"max", 10}}, cookie);
}

bool takeTheTour(ScratchGame& game) {
    const Pilot& pilot = game.pilot();
    // The only failure that ends the tour early; the results of later steps are not looked at.
    if (!startInCashMode(pilot)) return false;
    withdraw(pilot);

    pilot.reachLevel(pilot.reachLevel());
    pilot.reachHome();
    for (const char* screen :
         {"GameShopNew", "Withdrawal", "WithdrawalHistory", "PersonalCenter", "SevelLogin", "ThemeSelectDialog"}) {
        visit(pilot, "open", {{"screen", screen}});
    }
    visit(pilot, "session", {{"kind", "kShare"}},
          {{"ShareRewardDialog", "Button_Get"},
           {"ShareTaskUILayer", "row_1/Button_Action"},
           {"ShareTaskUILayer", "Button_Leaderboard_Action"}});
    visit(pilot, "session", {{"kind", "kCalendar"}}, {{"CalendarLayer", "Button_play"}});
    // Long enough for the heartbeat, and for every delayed reply.
    pilot.wait(31);
    return true;
}

// The query is dropped, so "GET /a?b=1" and "GET /a?b=2" count as one call. Recordings and
// interceptors both match by this key.
std::string callOf(const HttpRequest& request) {
    const std::string path = request.path();
    return request.method + " " + path.substr(0, path.find('?'));
}

Exchanges recordTheTour(Platform platform) {
    ScratchGame game({.game = {.platform = platform}});
    prepareTheTour(game);
    game.reopen();

    Exchanges exchanges;
    const Owner recorder;
    // Connected after the preparation, so the friend's calls are not recorded. When a call
    // succeeds more than once, its last exchange replaces the earlier ones.
    HttpClient::getInstance().onFinished.connect(recorder, [&](const HttpExchange& exchange) {
        if (exchange.reply.ok()) exchanges[callOf(exchange.request)] = exchange;
    });
    takeTheTour(game);
    return exchanges;
}

// The level's entry is blanked in a copy of the state, to keep it out of the report.
std::string describePlace(const Pilot& pilot) { return toJson(Table(pilot.state().asTable()).set("level", {})); }

std::string checkItStillPlays(ScratchGame& game) {
    const Pilot& pilot = game.pilot();
    pilot.run("start");
    if (!pilot.reachHome()) return "there is no way home from " + describePlace(pilot);
    const int id = pilot.reachLevel();
    // A reference, so that the condition below reads the count as it is after play; a copy would
    // never show a clear. If the last level leads nowhere new, a count going from 40 to 41 still
    // passes.
    const int& clears = SaveManager::getInstance()._OverLevelCount;
    const int clearsBefore = clears;
    // The last level of all is followed by itself, so only the count tells that it was cleared.
    if (id == 0 || (pilot.reachLevel(id) == 0 && clears <= clearsBefore))
        return "no level can be cleared: stuck at " + describePlace(pilot);
    // Even after a cleared level, faults gathered by the pilot on the way make the check fail.
    return pilot.takeFaults();
}

}  // namespace qm
