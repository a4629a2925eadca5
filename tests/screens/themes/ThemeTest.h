#pragma once

#include "sandbox/Sandbox.h"
#include "support/game/LevelTest.h"

namespace qm {

/// A player in the first level, in the first theme.
class ThemeTest : public LevelTest {
protected:
    static constexpr double kCurtainSeconds = 3;

    void startInLevel(int coins = 500) {
        put({{"hasRandomedTheme", "yes"}, {"curThemeID", "1"}, {"coin", std::to_string(coins)}});
        enterLevel(100101);
        clearJournal();
        _nOldRecords = sandbox().logRecords().size();
    }

    /// What the server has logged since the level began.
    std::vector<std::string> logRecords() {
        const std::vector<std::string> all = sandbox().logRecords();
        return {all.begin() + static_cast<std::ptrdiff_t>(_nOldRecords), all.end()};
    }

    static auto isRecord(const char* head, const char* ending) {
        return testing::AllOf(testing::StartsWith(head), testing::EndsWith(ending));
    }

private:
    std::size_t _nOldRecords = 0;
};

}  // namespace qm
