/*
 * Checks how moneyReplyOf sorts HTTP replies into accepted, answered and unanswered, using a table
 * of replies with the expected outcomes.
 */
#include <gtest/gtest.h>

#include "player/net/MoneyReply.h"

namespace qm {
namespace {

TEST(MoneyReply, OnlyA200WithAnObjectWhoseCodeIs200Accepts) {
    using enum MoneyReply;
    // A code given as text or inside an array does not accept, nor does a good body under status
    // 500. Status 0 with an error counts as unanswered.
    const std::pair<HttpReply, MoneyReply> cases[] = {
        {{200, R"({"code":200})"}, kAccepted},
        {{200, R"({"code":200,"data":[]})"}, kAccepted},
        {{200, R"({"code":500})"}, kAnswered},
        {{200, R"({"code":"200"})"}, kAnswered},
        {{200, "{}"}, kAnswered},
        {{200, R"([{"code":200}])"}, kAnswered},
        {{200, "\x13\xfe<html>"}, kAnswered},
        {{200, ""}, kAnswered},
        {{409, R"({"code":409})"}, kAnswered},
        {{500, R"({"code":200})"}, kAnswered},
        {{504, "Gateway Timeout"}, kAnswered},
        {{0, "", {}, "reply lost"}, kUnanswered},
    };
    for (const auto& [reply, outcome] : cases) EXPECT_EQ(moneyReplyOf(reply), outcome) << reply.status << reply.body;
}

}  // namespace
}  // namespace qm
