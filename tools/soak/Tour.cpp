#include "soak/Tour.h"

#include "engine/io/HttpClient.h"
#include "player/net/AccountClient.h"

namespace qm {
namespace {

void visit(const Pilot& pilot, const char* command, Table fields,
           std::initializer_list<std::pair<const char*, const char*>> taps = {}) {
    pilot.run(command, std::move(fields));
    pilot.wait(1.5);
    for (const auto& [screen, widget] : taps) {
        pilot.tap(screen, widget);
        pilot.wait(1.5);
    }
    pilot.run("session", {{"kind", "kMain"}});
    pilot.wait(0.5);
}

/// The calls that only a paid-out or inviting account would make from its screens.
void makeTheRareCalls() {
    AccountClient& account = AccountClient::getInstance();
    account.GameRequest("PUT", "/qv/withdraw/cash/test",
                        Table{{"wd_note", 1}, {"wd_type", 1}, {"account", "a@example.org"}, {"amount", 1}}, {});
    account.putRewardCompleteV2({{"1", 0.5}});
    account.putRewardExtraV2({}, Table{{"id", 1}, {"reward_money", 0.5}});
}

}  // namespace

void takeTheTour(ScratchGame& game) {
    const Pilot& pilot = game.pilot();
    pilot.run("host", {{"values", Table{{"getLoadingResultOK", 1}, {"getInviteFriendsCode", "10001"}}}});
    pilot.run("start");
    if (!pilot.run("wait", {{"seconds", 30}, {"until", "LoginTopEntry"}})["ok"].asBool()) return;

    pilot.reachLevel(pilot.reachLevel());
    pilot.wait(31);
    pilot.reachHome();
    if (game.driver().hasQuit()) return;
    makeTheRareCalls();
    for (const char* screen : {"GameShopNew", "Withdrawal", "PersonalCenter", "SevelLogin", "ThemeSelectDialog"}) {
        visit(pilot, "open", {{"screen", screen}});
    }
    visit(pilot, "session", {{"kind", "kShare"}});
    visit(pilot, "session", {{"kind", "kCalendar"}});
    if (!game.driver().hasQuit()) AccountClient::getInstance().getShareRankList({});
    pilot.wait(25);
}

std::string callOf(const HttpRequest& request) { return request.method + " " + request.path(); }

std::map<std::string, HttpExchange> recordTheTour() {
    std::map<std::string, HttpExchange> exchanges;
    ScratchGame game;
    const Owner recorder;
    HttpClient::getInstance().onFinished.connect(
        recorder, [&](const HttpExchange& exchange) { exchanges[callOf(exchange.request)] = exchange; });
    takeTheTour(game);
    return exchanges;
}

std::string checkItStillPlays(ScratchGame& game) {
    const Pilot& pilot = game.pilot();
    pilot.run("start");
    if (!pilot.reachHome()) return "home cannot be reached";
    const int id = pilot.reachLevel();
    if (id == 0 || pilot.reachLevel(id) == 0) return "no level can be cleared";
    return pilot.takeFaults();
}

}  // namespace qm
