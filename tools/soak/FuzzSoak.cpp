// Spoilt save values for the game, and spoilt request bodies for the sandbox.

#include <fmt/format.h>

#include "engine/io/HttpClient.h"
#include "engine/io/KeyValueStore.h"
#include "host/HelpFunc.h"
#include "player/save/SavedStrings.h"
#include "sandbox/Sandbox.h"
#include "soak/Mutator.h"
#include "soak/Tour.h"
#include "soak/Trials.h"

namespace qm {
namespace {

constexpr int kRequestsPerTrial = 2000;

// Three passes over one game: a tour that records which keys are asked for, a tour on spoilt
// values, and a check that the game still plays after another reopening.
std::string tourWithSpoiltSave(std::uint64_t seed) {
    ScratchGame game({.seed = seed});
    prepareTheTour(game);
    game.reopen();
    std::set<std::string> keys;
    {
        const Owner recorder;
        KeyValueStore::getInstance().asked.connect(
            recorder, [&](std::string_view key) { keys.insert(host().decode(key).value_or("")); });
        takeTheTour(game);
    }
    game.reopen();
    Mutator mutator(seed);
    for (const std::string& key : keys) {
        // An odd seed spoils about one key in 4, an even one about one in 20. A key with no value
        // yet is mutated from 0.
        if (mutator.oneIn(seed % 2 ? 4 : 20)) setStr(key, mutator.mutateText(getStr(key, "0")));
    }
    takeTheTour(game);
    // Faults of the spoilt tour are reported at once, ahead of the reopening and the last check.
    if (std::string faults = game.pilot().takeFaults(); !faults.empty()) return faults;
    game.reopen();
    return checkItStillPlays(game);
}

std::string sendSpoiltRequests(int count, std::uint64_t seed) {
    ScratchGame game({.seed = seed});
    prepareTheTour(game);
    game.reopen();
    // One request for each call; a later one of the same call replaces the earlier.
    std::map<std::string, HttpRequest> good;
    {
        const Owner recorder;
        HttpClient::getInstance().onFinished.connect(
            recorder, [&](const HttpExchange& exchange) { good[callOf(exchange.request)] = exchange.request; });
        takeTheTour(game);
    }
    Mutator mutator(seed);
    const Owner sender;
    std::string problem;
    for (int sent = 0; sent < count && problem.empty(); ++sent) {
        // Takes the recorded calls in turn: with three of them, sends 0 to 4 pick the first,
        // second, third, first, second.
        HttpRequest request = std::next(good.begin(), sent % good.size())->second;
        // A skipped GET still uses up one of the count.
        if (request.method == "GET") continue;
        request.body = mutator.mutateText(request.body);
        // A copy is no request of the book that sent the original, which it may no longer want.
        request.leavesIf = {};
        // Its completion may come only at the shutdown, when the loop is over.
        HttpClient::getInstance().send(request, sender, [&problem, call = callOf(request)](const HttpReply& reply) {
            // Refusing a spoilt body is a fair answer, so a 400 passes; status 0 or anything from
            // 500 up ends the loop.
            if (reply.status == 0 || reply.status >= 500) problem = fmt::format("{} got status {}", call, reply.status);
        });
        if (!HttpClient::getInstance().waitUntilIdle(30)) return callOf(request) + " hangs";
    }
    game.reopen();
    return problem.empty() ? checkItStillPlays(game) : problem;
}

}  // namespace

// Here amount counts trials, each with its own seed, so a failing one can be repeated by its name.
Trials saveFuzzTrials(int amount, std::uint64_t seed) {
    Trials trials;
    for (; amount > 0; --amount, ++seed)
        trials.push_back({fmt::format("seed-{}", seed), [=] { return tourWithSpoiltSave(seed); }});
    return trials;
}

Trials requestFuzzTrials(int amount, std::uint64_t seed) {
    Trials trials;
    // Here amount counts requests: 5000 gives trials of 2000, 2000 and 1000. The lambda copies
    // amount and seed as they stand in this round.
    for (; amount > 0; amount -= kRequestsPerTrial, ++seed) {
        trials.push_back({fmt::format("seed-{}", seed),
                          [=] { return sendSpoiltRequests(std::min(amount, kRequestsPerTrial), seed); }});
    }
    return trials;
}

}  // namespace qm
