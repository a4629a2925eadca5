/*
 * Checks that answering an empty FakeLink fails the test at its assertion, before the empty queue
 * is read.
 */
#include <gtest/gtest-spi.h>

#include "player/money/MoneyFakes.h"

namespace qm {
namespace {

// A free function, as EXPECT_FATAL_FAILURE runs its statement where the test's local variables
// cannot be used.
void answerWithNothingUnderWay() { FakeLink().answer({200, R"({"code":200})"}); }

TEST(FakeLink, AnAnswerWithNoRequestUnderWayFailsTheTestAndCrashesNothing) {
    EXPECT_FATAL_FAILURE(answerWithNothingUnderWay(), "no request under way");
}

}  // namespace
}  // namespace qm
