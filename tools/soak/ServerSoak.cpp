// The game against servers that fail, and against replies that make no sense.

#include <fmt/format.h>

#include <set>

#include "base/Json.h"
#include "base/Strings.h"
#include "base/TableText.h"
#include "engine/io/HttpClient.h"
#include "player/money/MergeRules.h"
#include "sandbox/Routes.h"
#include "sandbox/Sandbox.h"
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

/// The server's own reply, its JSON written in another form; a body that is no JSON stays as it is.
HttpInterception rewritingJson(Value (*rewrite)(const Value&)) {
    return HttpInterception::rewriting([rewrite](HttpReply& reply) {
        if (const Value body = reply.json(); reply.ok() && !body.isNil()) reply.body = toJson(rewrite(body));
    });
}

/// The server's own reply with every user's name cut inside an emoji, as a backend that cuts a name to a length in
/// UTF-16 units writes it: the first half of the pair, alone.
HttpInterception withNamesCutInAnEmoji() {
    return HttpInterception::rewriting([](HttpReply& reply) {
        constexpr char kMark[] = "\x7f";
        const Value body = reply.json();
        if (!reply.ok() || body.isNil()) return;
        const std::vector<std::string> pieces = split(toJson(Mutator::withNamesEndedBy(body, kMark)), kMark);
        reply.body = pieces.front();
        for (std::size_t i = 1; i < pieces.size(); ++i) reply.body += "\\ud83d" + pieces[i];
    });
}

struct Failure {
    const char* name;
    HttpInterception (*make)(const HttpReply& good);
    /// The reply says what the healthy one says, so the tour must end as it does with that.
    bool meansTheSame = false;
};

constexpr Failure kFailures[] = {
    {"refused", [](const HttpReply&) { return HttpInterception::refuse(); }},
    {"delayed", [](const HttpReply&) { return HttpInterception::delay(12); }},
    {"lost", [](const HttpReply&) { return HttpInterception::loseReply(); }},
    {"cut short", [](const HttpReply& good) { return replacing(good, good.body.substr(0, good.body.size() / 2)); }},
    {"500", [](const HttpReply&) { return HttpInterception::answer(500, "Internal Server Error"); }},
    {"wrong types",
     [](const HttpReply& good) { return replacing(good, toJson(Mutator::withWrongTypes(good.json()))); }},
    {"numbers as text", [](const HttpReply&) { return rewritingJson(Mutator::withNumbersAsText); }, true},
    {"empties swapped", [](const HttpReply&) { return rewritingJson(Mutator::withEmptiesSwapped); }, true},
    {"lists keyed by position", [](const HttpReply&) { return rewritingJson(Mutator::withListKeyedByPosition); }, true},
    {"times in the other unit", [](const HttpReply&) { return rewritingJson(Mutator::withTimesInTheOtherUnit); }, true},
    {"names cut in an emoji", [](const HttpReply&) { return withNamesCutInAnEmoji(); }, true},
    {"garbage", [](const HttpReply& good) { return replacing(good, Mutator(1).garbage()); }},
};

/// Each login's healthy reply, with one of the account's figures written as no number.
HttpInterception withAFigureUnreadable(const char* figure) {
    return HttpInterception::rewriting([figure](HttpReply& reply) {
        const Value body = reply.json();
        if (!reply.ok() || !body["data"].isTable()) return;
        Table user(body["data"].asTable());
        user.set(figure, fmt::format("{},00", user[figure].toText()));
        reply.body = toJson(Table(body.asTable()).set("data", user));
    });
}

/// The game server has other paths for these two.
constexpr Platform kPlatforms[] = {Platform::kAndroid, Platform::kIPhone};

enum class Outcome {
    kMayLose,      ///< A reply that is wrong but well-formed is believed, so the player may be moved back.
    kKeeps,        ///< Nothing is lost.
    kAsIfHealthy,  ///< As with healthy replies: the player gets in, the withdrawal leaves, and nothing is lost.
    /// As with healthy replies, and the account's figures on the backend end as the device's balances.
    kFiguresAsIfHealthy,
};

std::size_t withdrawalsStored(ScratchGame& game) {
    const Sandbox& sandbox = *game.driver().getGame().getSandbox();
    return sandbox.userIds().empty() ? 0 : sandbox.withdrawals(sandbox.userIds().front()).size();
}

/// The withdrawal requests that the save keeps, since no readable list has shown their orders yet.
int withdrawalsUnlisted(const Pilot& pilot) {
    const Value saved = pilot.run("get", {{"keys", Table::list({"withdrawalLedger"})}})["values"]["withdrawalLedger"];
    return transformStrToTable(saved.asText()).value_or(Table())["claims"].asTable().length();
}

/// Says where the account's figures on the backend are not the device's balances, once a healthy login has merged them
/// and its report has landed; or answers the empty text.
std::string findFiguresApart(ScratchGame& game, const Table& device) {
    game.pilot().wait(2);
    const Sandbox& sandbox = *game.driver().getGame().getSandbox();
    const Value backend = sandbox.balances(sandbox.userIds().front());
    std::string problems;
    for (const char* figure : {"coin", "money"}) {
        if (!isSameToTheCent(backend[figure].asNumber(), device[figure].asNumber()))
            problems += fmt::format("the backend's {} is {}, the device's {}\n", figure, backend[figure].toText(),
                                    device[figure].toText());
    }
    return problems;
}

/// A first visit, the tour with the interference, and a start with healthy servers again.
std::string tourWith(Platform platform, HttpClient::Interceptor interference, Outcome outcome) {
    ScratchGame game({.game = {.platform = platform}});
    prepareTheTour(game);
    const Table before = belongings(game.pilot());
    const std::size_t withdrawalsBefore = withdrawalsStored(game);

    game.reopen();
    HttpClient::getInstance().setInterceptor(std::move(interference));
    const bool gotIn = takeTheTour(game);
    if (std::string faults = game.pilot().takeFaults(); !faults.empty()) return faults;
    if (outcome != Outcome::kMayLose && outcome != Outcome::kKeeps) {
        if (!gotIn) return "the player never got in: stuck at " + describePlace(game.pilot());
        if (withdrawalsStored(game) != withdrawalsBefore + 1) return "the withdrawal never left";
        if (withdrawalsUnlisted(game.pilot()) != 0) return "no order list could show the withdrawal's order";
    }
    const Table during = game.driver().hasQuit() ? before : belongings(game.pilot());

    game.reopen();
    if (std::string problem = checkItStillPlays(game); !problem.empty() || outcome == Outcome::kMayLose) return problem;
    const Table after = belongings(game.pilot());
    std::string problems = findLoss(before, during) + findLoss(during, after);
    if (outcome == Outcome::kFiguresAsIfHealthy) problems += findFiguresApart(game, after);
    return problems;
}

void addUnreadableFigures(Platform platform, Trials& trials) {
    for (const char* figure : {"coin", "money"}) {
        const auto interference = [spoilt = withAFigureUnreadable(figure)](const HttpRequest& request) {
            return callOf(request) == "POST /qv/auth/test" ? spoilt : HttpInterception();
        };
        trials.push_back({fmt::format("POST /qv/auth/test {} unreadable", figure),
                          [=] { return tourWith(platform, interference, Outcome::kFiguresAsIfHealthy); }});
    }
}

void addFailuresOf(const std::string& call, const HttpReply& good, Platform platform, Trials& trials) {
    for (const Failure& failure : kFailures) {
        const auto interference = [call, spoilt = failure.make(good)](const HttpRequest& request) {
            return callOf(request) == call ? spoilt : HttpInterception();
        };
        const Outcome outcome = failure.meansTheSame ? Outcome::kAsIfHealthy : Outcome::kKeeps;
        trials.push_back(
            {fmt::format("{} {}", call, failure.name), [=] { return tourWith(platform, interference, outcome); }});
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
    addUnreadableFigures(kPlatforms[0], trials);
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
        trials.push_back({fmt::format("seed-{}", seed),
                          [=] { return tourWith(kPlatforms[turn], interference, Outcome::kMayLose); }});
    }
    return trials;
}

}  // namespace qm
