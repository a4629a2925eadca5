#pragma once

#include <algorithm>

#include "data/levels/SectionId.h"
#include "engine/io/HttpClient.h"
#include "support/game/LevelTest.h"

namespace qm {

class RewardsTest : public LevelTest {
protected:
    /// Long enough for a video of the driver's, a pop-out and a flight of icons.
    static constexpr double kPaidSeconds = 3;

    /// For the first chapters, which have five levels each.
    static int levelID(int number) { return normalSectionId((number - 1) / 5 + 1, (number - 1) % 5 + 1); }

    /// Before the start.
    void useCashMode() { setHost({{"getLoadingResultOK", 1}}); }

    static void takeServerDown() {
        HttpClient::getInstance().setInterceptor([](const HttpRequest&) { return HttpInterception::refuse(); });
    }

    void goHome() {
        run("session", {{"kind", "kMain"}});
        waitFor("LoginTopEntry");
    }

    /// The number in a text such as "+ 0.35" or "$2".
    double amountIn(const std::string& screen, const std::string& name) {
        const std::string text = textOf(screen, name);
        return std::stod(text.substr(text.find_first_of("0123456789")));
    }

    int videosAskedFor() { return static_cast<int>(std::ranges::count(journalOf("host", "call"), "showRewardVideo")); }
};

}  // namespace qm
