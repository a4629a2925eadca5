// The game against servers that fail, and against replies that make no sense.

#include <fmt/format.h>

#include <set>

#include "base/Json.h"
#include "engine/io/HttpClient.h"
#include "sandbox/Routes.h"
#include "soak/Belongings.h"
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

/// The game server has other paths for these two.
constexpr Platform kPlatforms[] = {Platform::kAndroid, Platform::kIPhone};

/// A first visit, the tour with the interference, and a start with healthy servers again.
std::string tourWith(Platform platform, HttpClient::Interceptor interference, bool mayLose) {
    ScratchGame game({.game = {.platform = platform}});
    prepareTheTour(game);
    const Table before = belongings(game.pilot());

    game.reopen();
    HttpClient::getInstance().setInterceptor(std::move(interference));
    takeTheTour(game);
    if (std::string faults = game.pilot().takeFaults(); !faults.empty()) return faults;
    const Table during = game.driver().hasQuit() ? before : belongings(game.pilot());

    game.reopen();
    if (std::string problem = checkItStillPlays(game); !problem.empty() || mayLose) return problem;
    return findLoss(before, during) + findLoss(during, belongings(game.pilot()));
}

void addFailuresOf(const std::string& call, const HttpReply& good, Platform platform, Trials& trials) {
    for (const Failure& failure : kFailures) {
        const auto interference = [call, spoilt = failure.make(good)](const HttpRequest& request) {
            return callOf(request) == call ? spoilt : HttpInterception();
        };
        trials.push_back(
            {fmt::format("{} {}", call, failure.name), [=] { return tourWith(platform, interference, false); }});
    }
}

}  // namespace

Trials serverTrials(int amount, std::uint64_t seed) {
    Trials trials;
    std::set<std::string> made;
    for (const Platform platform : kPlatforms) {
        for (const auto& [call, exchange] : recordTheTour(platform)) {
            if (made.insert(call).second) addFailuresOf(call, exchange.reply, platform, trials);
        }
    }
    for (RandomSource dice(seed); std::ssize(trials) > amount;)
        trials.erase(trials.begin() + dice.next() % trials.size());

    for (const std::string& call : sandbox::listCalls()) {
        if (!made.contains(call)) trials.push_back({call, [] { return "it never succeeds on the tour"; }});
    }
    return trials;
}

Trials replyFuzzTrials(int amount, std::uint64_t seed) {
    std::vector<std::shared_ptr<const Exchanges>> recordings;
    for (const Platform platform : kPlatforms)
        recordings.push_back(std::make_shared<Exchanges>(recordTheTour(platform)));
    Trials trials;
    for (; amount > 0; --amount, ++seed) {
        const std::size_t turn = seed % std::size(kPlatforms);
        const auto interference = [good = recordings[turn],
                                   mutator = Mutator(seed)](const HttpRequest& request) mutable {
            const auto known = good->find(callOf(request));
            if (known == good->end() || !mutator.oneIn(3)) return HttpInterception();
            return replacing(known->second.reply, mutator.mutateText(known->second.reply.body));
        };
        // A reply that is wrong but well-formed is believed, so this may move the player back.
        trials.push_back(
            {fmt::format("seed-{}", seed), [=] { return tourWith(kPlatforms[turn], interference, true); }});
    }
    return trials;
}

}  // namespace qm
