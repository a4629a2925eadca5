#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qm {

/// One independent piece of a soak. It answers what went wrong, or the empty text.
struct Trial {
    std::string name;
    std::function<std::string()> run;
};

using Trials = std::vector<Trial>;

// `amount` is how much to do; each soak says of what.

/// Levels per language, cleared by touches from level 1; with enough, up to the closing alert.
Trials levelTrials(int amount, std::uint64_t seed);
/// Random taps, drags, keys, clock jumps and restarts, spread over the platforms and languages.
Trials monkeyTrials(int amount, std::uint64_t seed);
/// Kills of the process at random moments of play and purchase.
Trials killTrials(int amount, std::uint64_t seed);
/// Server calls failed in one way each; with enough, every call in every way.
Trials serverTrials(int amount, std::uint64_t seed);
/// Runs with mutated server replies.
Trials replyFuzzTrials(int amount, std::uint64_t seed);
/// Runs with mutated save values.
Trials saveFuzzTrials(int amount, std::uint64_t seed);
/// Mutated request bodies sent to the sandbox.
Trials requestFuzzTrials(int amount, std::uint64_t seed);
/// Runs of two games of one account, both running, that play, earn and withdraw at random, a step at a time on either.
Trials sharedAccountTrials(int amount, std::uint64_t seed);
/// The same, with the steps of the two games overlapping: what remains of the race between a read and its report.
Trials overlappingAccountTrials(int amount, std::uint64_t seed);

}  // namespace qm
