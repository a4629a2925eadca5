#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "player/money/ReportLine.h"

namespace qm {
namespace {

/// Reports owed, in order, to a backend that answers each at once, but those that it keeps until the test answers.
struct Reports {
    std::deque<std::string> owed;
    std::vector<std::string> sent;
    std::set<std::string> kept;
    std::function<void()> unanswered;

    ReportLine line{[this](std::function<void()> answered) {
        if (owed.empty()) return false;
        sent.push_back(owed.front());
        owed.pop_front();
        if (kept.contains(sent.back())) {
            unanswered = std::move(answered);
        } else {
            answered();
        }
        return true;
    }};
};

TEST(ReportLine, AReportAnsweredAtOnceLeavesTheLineFreeForTheNext) {
    Reports reports;
    reports.owed = {"first"};
    reports.line.send();
    reports.owed = {"second"};
    reports.line.send();
    EXPECT_THAT(reports.sent, testing::ElementsAre("first", "second"));

    // What is owed once one is answered goes at once, and one kept unanswered holds the line until it is answered.
    reports.owed = {"third", "fourth"};
    reports.kept = {"fourth"};
    reports.line.send();
    EXPECT_THAT(reports.sent, testing::ElementsAre("first", "second", "third", "fourth"));
    reports.owed = {"fifth"};
    reports.line.send();
    EXPECT_EQ(reports.sent.back(), "fourth") << "the fourth is under way";
    std::exchange(reports.unanswered, {})();
    EXPECT_EQ(reports.sent.back(), "fifth");

    // Nothing owed leaves the line free as well.
    reports.line.send();
    reports.owed = {"sixth"};
    reports.line.send();
    EXPECT_EQ(reports.sent.back(), "sixth");
}

}  // namespace
}  // namespace qm
