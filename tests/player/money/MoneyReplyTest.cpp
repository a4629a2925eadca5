/*
 * Checks how a backend's raw reply is read in two ways: moneyReplyOf decides whether a request was
 * accepted, and isReportTaken whether a balance report needs no further care. Both run over one
 * table, so that their differences show side by side.
 */
#include <gtest/gtest.h>

#include "player/money/MoneyReply.h"

namespace qm {
namespace {

struct ReplyCase {
    HttpReply reply;
    MoneyReply money;
    /// As a report whose reply is read no further.
    bool isReportTaken;
};

TEST(MoneyReply, OnlyA200WithAnObjectWhoseCodeIs200AcceptsAndAnyOtherReplyTellsNothing) {
    using enum MoneyReply;
    // The two part on a 200 whose body holds no numeric code, such as an empty body, an array or
    // the text "200": it accepts nothing, yet the report counts as taken. A numeric code of 0, 409
    // or 500 denies both, and so does a status other than 200, even around a code of 200.
    const ReplyCase cases[] = {
        {{200, R"({"code":200})"}, kAccepted, true},
        {{200, R"({"code":200,"data":[]})"}, kAccepted, true},
        {{200, R"({"code":0})"}, kUnknown, false},
        {{200, R"({"code":500})"}, kUnknown, false},
        {{200, R"({"code":409,"msg":"granted"})"}, kUnknown, false},
        {{200, R"({"code":"200"})"}, kUnknown, true},
        {{200, "{}"}, kUnknown, true},
        {{200, R"([{"code":200}])"}, kUnknown, true},
        {{200, "\x13\xfe<html>"}, kUnknown, true},
        {{200, ""}, kUnknown, true},
        {{409, R"({"code":409})"}, kUnknown, false},
        {{500, R"({"code":200})"}, kUnknown, false},
        {{502, "<html>Bad gateway"}, kUnknown, false},
        {{504, "Gateway Timeout"}, kUnknown, false},
        {{0, "", {}, "reply lost"}, kUnknown, false},
    };
    for (const auto& [reply, money, isTaken] : cases) {
        EXPECT_EQ(moneyReplyOf(reply), money) << reply.status << reply.body;
        EXPECT_EQ(isReportTaken(reply), isTaken) << reply.status << reply.body;
    }
}

}  // namespace
}  // namespace qm
