// A child process plays and buys, and reports what it has achieved, until it is killed in the middle of something.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "base/TempDir.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "host/HelpFunc.h"
#include "player/finance/ShopData.h"
#include "player/save/SaveManager.h"
#include "soak/Trials.h"

namespace qm {
namespace {

constexpr int kKillsPerTrial = 20;
constexpr int kLongestLifeMicroseconds = 400000;
/// The pilot spends nothing, and the bundle's coins dwarf what it earns, so coins and tools both count the purchases.
constexpr const ShopPackage& kBundle = ShopPackageData.back();

/// In memory that outlives the child.
struct Achieved {
    std::atomic<int> level = 0;
    std::atomic<int> bundles = 0;
    std::atomic<bool> checked = false;
};

std::string findDamage(const Value& state, const Achieved& achieved) {
    const int level = SaveManager::getInstance()._nSectionID;
    if (level < achieved.level)
        return fmt::format("level {} was reached, but the save has {}", achieved.level.load(), level);
    const int bundles = state["balances"]["coin"].asInt() / kBundle.coin;
    if (bundles < achieved.bundles)
        return fmt::format("{} bundles were credited, but {} are left", achieved.bundles.load(), bundles);
    for (const auto& [tool, count] : state["tools"].asTable()) {
        if (count.asInt() / kBundle.bombT != bundles)
            return fmt::format("coins of {} bundles, but {} of {}", bundles, count.asInt(), tool.text());
    }
    return "";
}

[[noreturn]] void live(const std::string& folder, std::uint64_t seed, Achieved& achieved) {
    std::string problem;
    const auto driver = Driver::open({.game = {.dataFolder = folder}, .seed = seed}, problem);
    const Pilot pilot([&](const Value& command) { return driver->execute(command); });
    if (driver) {
        pilot.run("start");
        problem =
            pilot.reachHome() ? findDamage(pilot.state(), achieved) + pilot.takeFaults() : "home cannot be reached";
    }
    if (!problem.empty()) {
        fmt::print(stderr, "{}\n", problem);
        _exit(1);
    }
    achieved.checked = true;

    for (RandomSource dice(seed);;) {
        if (dice.between(0, 15) == 0) {
            host().setPurchaseState(ShopType::TYPE_IN_BUYING);
            host().purchase(std::string(kBundle.sku));
        }
        // It ends with a whole frame, so what shows now has been promised to the player.
        pilot.playOn();
        achieved.level = SaveManager::getInstance()._nSectionID;
        achieved.bundles = pilot.state()["balances"]["coin"].asInt() / kBundle.coin;
    }
}

std::string killAgainAndAgain(int kills, std::uint64_t seed) {
    const TempDir folder;
    auto& achieved =
        *new (mmap(nullptr, sizeof(Achieved), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Achieved;
    RandomSource dice(seed);
    for (int life = 0; life <= kills; ++life) {
        achieved.checked = false;
        const std::uint64_t lifeSeed = dice.next();
        const pid_t child = fork();
        if (child == 0) live(folder.path(), lifeSeed, achieved);

        // One life in five ends somewhere in the start-up; the last only has to pass its check.
        const bool diesEarly = life < kills && dice.between(0, 4) == 0;
        int status = 0;
        while (!diesEarly && !achieved.checked) {
            if (waitpid(child, &status, WNOHANG) == child) return fmt::format("the start after kill {} failed", life);
            usleep(1000);
        }
        usleep(dice.between(0, diesEarly ? kLongestLifeMicroseconds / 8 : kLongestLifeMicroseconds));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return fmt::format("life {} ended by itself", life);
    }
    return "";
}

}  // namespace

Trials killTrials(int amount, std::uint64_t seed) {
    Trials trials;
    for (; amount > 0; amount -= kKillsPerTrial, ++seed) {
        trials.push_back(
            {fmt::format("seed-{}", seed), [=] { return killAgainAndAgain(std::min(amount, kKillsPerTrial), seed); }});
    }
    return trials;
}

}  // namespace qm
