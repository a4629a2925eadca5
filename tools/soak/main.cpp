// Runs the trials of a soak, each in a process of its own, so that a crash, a hang or a leak is one failure among
// others.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "base/Log.h"
#include "base/Strings.h"
#include "soak/Trials.h"

namespace qm {
namespace {

// Looks up a soak by its first argument, builds its trials from an amount and a seed, and forks
// one child per trial, up to one per hardware thread at a time. A child prints its own problem,
// but the parent judges it by its wait status alone. Signal handling, time zone and log level are
// set before the first fork, so that the children inherit them.
constexpr unsigned kTrialSeconds = 1800;

struct Soak {
    std::string_view name;
    Trials (*trials)(int amount, std::uint64_t seed);
};

constexpr Soak kSoaks[] = {
    {"levels", levelTrials},         {"monkey", monkeyTrials},        {"kills", killTrials},
    {"servers", serverTrials},       {"replies", replyFuzzTrials},    {"saves", saveFuzzTrials},
    {"requests", requestFuzzTrials}, {"shared", sharedAccountTrials}, {"overlapping", overlappingAccountTrials}};

[[noreturn]] void runAlone(const Trial& trial) {
    // Unless the trial handles SIGALRM, it kills a hung child, which the parent then counts as a
    // failure.
    alarm(kTrialSeconds);
    const std::string problem = trial.run();
    if (!problem.empty()) fmt::print("{}: {}\n", trial.name, problem);
    // Exiting this way flushes the line printed above and runs exit handlers, where a leak checker
    // can still change the status.
    std::exit(problem.empty() ? 0 : 1);
}

int countFailures(const Trials& trials, std::size_t jobs) {
    std::map<pid_t, const Trial*> running;
    int failures = 0;
    std::size_t next = 0;
    for (std::size_t done = 1; done <= trials.size(); ++done) {
        // With 5 trials and 2 jobs, the first pass starts two, the next three start one each, and
        // the last only waits.
        for (; next < trials.size() && running.size() < jobs; ++next) {
            // Text still buffered at the fork would be printed again by the child.
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child == 0) runAlone(trials[next]);
            running[child] = &trials[next];
        }
        int status = 0;
        // Children are reaped as they finish, so verdicts can come out of trial order.
        const Trial* trial = running.extract(wait(&status)).mapped();
        failures += status != 0;
        const char* verdict = status == 0 ? "ok" : WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "FAILED";
        fmt::print("[{}/{}] {}: {}\n", done, trials.size(), trial->name, verdict);
    }
    return failures;
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
    using namespace qm;
    const std::vector<std::string> words(argv + 1, argv + argc);
    const auto word = [&](std::size_t index) { return index < words.size() ? words[index] : ""; };
    const auto soak = std::ranges::find(kSoaks, word(0), &Soak::name);
    const int amount = parseNumber(word(1)).asInt();
    if (soak == std::end(kSoaks) || amount <= 0) {
        fmt::print(
            stderr,
            "usage: quillmere-soak levels|monkey|kills|servers|replies|saves|requests|shared|overlapping AMOUNT [SEED "
            "[TRIAL]]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    setenv("TZ", "UTC", 1);
    // Failing servers and broken saves are the point here; their warnings would drown the findings.
    Log::setPrintedLevel(LogLevel::kFault);

    Trials trials = soak->trials(amount, parseNumber(word(2)).asInt(1));
    // Filtering after the full list is built keeps the amount and seed the same for a trial rerun
    // by name.
    std::erase_if(trials, [&](const Trial& trial) { return !word(3).empty() && trial.name != word(3); });
    const int failures = countFailures(trials, std::max(1u, std::thread::hardware_concurrency()));
    fmt::print("{}: {} passed, {} failed\n", soak->name, std::ssize(trials) - failures, failures);
    // A TRIAL that matches no name leaves nothing to run, which counts as failure.
    return failures == 0 && !trials.empty() ? 0 : 1;
}
