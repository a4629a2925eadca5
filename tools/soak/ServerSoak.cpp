// The game against servers that fail, and against replies that make no sense.

#include <fmt/format.h>

#include "base/Json.h"
#include "engine/io/HttpClient.h"
#include "player/save/SaveManager.h"
#include "soak/Mutator.h"
#include "soak/Tour.h"
#include "soak/Trials.h"

namespace qm {
namespace {

HttpInterception replacing(HttpReply good, std::string body) {
    good.status = 200;
    good.body = std::move(body);
    return {std::move(good), true};
}

struct Failure {
    const char* name;
    HttpInterception (*make)(const HttpReply& good);
};

constexpr Failure kFailures[] = {
    {"refused", [](const HttpReply&) { return HttpInterception::refuse(); }},
    {"delayed", [](const HttpReply&) { return HttpInterception::delay(12); }},
    {"lost", [](const HttpReply&) { return HttpInterception::loseReply(); }},
    {"cut short", [](const HttpReply& good) { return replacing(good, good.body.substr(0, good.body.size() / 2)); }},
    {"500", [](const HttpReply&) { return HttpInterception::answer(500, "Internal Server Error"); }},
    {"wrong types",
     [](const HttpReply& good) { return replacing(good, toJson(Mutator::withWrongTypes(good.json()))); }},
    {"garbage", [](const HttpReply& good) { return replacing(good, Mutator(1).garbage()); }},
};

/// What a player would miss.
Table belongings(const Pilot& pilot) {
    const Value state = pilot.state();
    return {{"level", SaveManager::getInstance()._nSectionID},
            {"coin", state["balances"]["coin"]},
            {"money", state["balances"]["UserMoney"]}};
}

std::string findLoss(const Table& before, const Table& after) {
    for (const auto& [what, amount] : before) {
        if (after[what].asNumber() < amount.asNumber()) {
            return fmt::format("{} fell from {} to {}", what.text(), amount.toText(), after[what].toText());
        }
    }
    return "";
}

/// A healthy tour, one with the interference, and a start with healthy servers again.
std::string tourWith(HttpClient::Interceptor interference, bool mayLose) {
    ScratchGame game;
    const Pilot& pilot = game.pilot();
    takeTheTour(game);
    const Table before = belongings(pilot);

    game.reopen();
    HttpClient::getInstance().setInterceptor(std::move(interference));
    takeTheTour(game);
    if (std::string faults = pilot.takeFaults(); !faults.empty()) return faults;
    const Table during = game.driver().hasQuit() ? before : belongings(pilot);

    game.reopen();
    if (std::string problem = checkItStillPlays(game); !problem.empty() || mayLose) return problem;
    return findLoss(before, during) + findLoss(during, belongings(pilot));
}

}  // namespace

Trials serverTrials(int amount, std::uint64_t seed) {
    Trials trials;
    for (const auto& [call, exchange] : recordTheTour()) {
        for (const Failure& failure : kFailures) {
            const auto interference = [call, spoilt = failure.make(exchange.reply)](const HttpRequest& request) {
                return callOf(request) == call ? spoilt : HttpInterception();
            };
            trials.push_back({fmt::format("{} {}", call, failure.name), [=] { return tourWith(interference, false); }});
        }
    }
    for (RandomSource dice(seed); std::ssize(trials) > amount;)
        trials.erase(trials.begin() + dice.next() % trials.size());
    return trials;
}

Trials replyFuzzTrials(int amount, std::uint64_t seed) {
    const auto good = std::make_shared<const std::map<std::string, HttpExchange>>(recordTheTour());
    Trials trials;
    for (; amount > 0; --amount, ++seed) {
        const auto interference = [good, mutator = Mutator(seed)](const HttpRequest& request) mutable {
            const auto known = good->find(callOf(request));
            if (known == good->end() || !mutator.oneIn(3)) return HttpInterception();
            return replacing(known->second.reply, mutator.mutateText(known->second.reply.body));
        };
        // A reply that is wrong but well-formed is believed, so this may move the player back.
        trials.push_back({fmt::format("seed-{}", seed), [=] { return tourWith(interference, true); }});
    }
    return trials;
}

}  // namespace qm
