/*
 * Enters a level, reports its end twice and checks what goes out: the host's analytics calls, the
 * log records and the HTTP requests. The host's journal keeps the order of its calls, so that
 * order is compared exactly, while the requests are compared as a set.
 */
#include "flow/LevelEnd.h"
#include "player/save/SaveManager.h"
#include "sandbox/Sandbox.h"
#include "support/game/LevelTest.h"

namespace qm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

struct LevelEnd : LevelTest {
    /// The host's analytics calls of a level's end, each with its first argument.
    std::vector<std::string> reportCalls() {
        std::vector<std::string> calls;
        for (const Value& entry : journal("host")) {
            const std::string call = entry["call"].asText();
            if (call.starts_with("track") && call != "trackEventCust") calls.push_back(call);
            // Argument 1 holds the event's name and argument 3 its value, so the first report
            // gives "overNormalLevel_3 normalMode". Other custom events are left out.
            if (call == "trackEventCust" && entry["args"][1].asText().starts_with("over"))
                calls.push_back(entry["args"][1].asText() + " " + entry["args"][3].asText());
        }
        return calls;
    }
};

TEST_F(LevelEnd, TheBalanceAndTimeGoFirstThenTheLevelsOwnEventAndTheRecordAndASyncFollow) {
    enterLevel(100103);
    wait(1);
    // Whatever was logged before the reports is skipped by this count.
    const std::size_t oldRecords = sandbox().logRecords().size();
    clearJournal();
    reportLevelEnd(100103, LevelEndEvent{"overNormalLevel_3", "normalMode"});
    // Without an event of its own the level still sends coins, time, record and sync, which gives
    // the last two entries of the expected calls.
    reportLevelEnd(100103, std::nullopt);
    wait(0.5);

    EXPECT_THAT(reportCalls(), ElementsAre("trackCoin", "trackSectionTime", "overNormalLevel_3 normalMode", "trackCoin",
                                           "trackSectionTime"));
    const std::vector<std::string> all = sandbox().logRecords();
    const std::vector<std::string> records(all.begin() + static_cast<std::ptrdiff_t>(oldRecords), all.end());
    const std::string theme = "," + std::to_string(SaveManager::getInstance()._nCurThemeID);
    const auto endRecord = AllOf(StartsWith(kType::kProtoHead::EndSection), HasSubstr(",100103,"), EndsWith(theme));
    EXPECT_THAT(records, ElementsAre(endRecord, endRecord));
    // Each sends its record and a sync, which the server may finish in any order.
    EXPECT_THAT(journalOf("http", "path"),
                UnorderedElementsAre(EndsWith("/log"), EndsWith("/sync"), EndsWith("/log"), EndsWith("/sync")));
}

}  // namespace
}  // namespace qm
