#include <gtest/gtest.h>

#include "player/net/BackendReply.h"

namespace qm {
namespace {

struct ReplyCase {
    HttpReply reply;
    bool takenAsMoneyRequest;
    bool takenAsReport;
    bool takenAsLogin = false;
};

TEST(BackendReply, AMoneyRequestIsTakenOnlyOnA200WithAnObjectWhoseCodeIs200AndAReportUnlessItsCodeIsAnother) {
    const ReplyCase cases[] = {
        {{200, R"({"code":200})"}, true, true},
        {{200, R"({"code":200,"data":[]})"}, true, true},
        {{200, R"({"code":200,"data":{"user_id":7}})"}, true, true, true},
        {{200, R"({"data":{"user_id":7}})"}, false, true, true},
        {{200, R"({"code":200,"data":{}})"}, true, true, false},
        {{200, R"({"code":0})"}, false, false},
        {{200, R"({"code":500})"}, false, false},
        {{200, R"({"code":409,"msg":"granted"})"}, false, false},
        {{200, R"({"code":"200"})"}, false, true},
        {{200, "{}"}, false, true},
        {{200, R"([{"code":200}])"}, false, true},
        {{200, "\x13\xfe<html>"}, false, true},
        {{200, ""}, false, true},
        {{409, R"({"code":409})"}, false, false},
        {{500, R"({"code":200,"data":{"user_id":7}})"}, false, false},
        {{502, "<html>Bad gateway"}, false, false},
        {{504, "Gateway Timeout"}, false, false},
        {{0, "", {}, "reply lost"}, false, false},
    };
    for (const auto& [reply, money, report, login] : cases) {
        SCOPED_TRACE(testing::Message() << reply.status << " " << reply.body);
        EXPECT_EQ(readReply(ReplyForm::kMoneyRequest, reply).isAccepted, money);
        EXPECT_EQ(readReply(ReplyForm::kReport, reply).isAccepted, report);
        EXPECT_EQ(readReply(ReplyForm::kLogin, reply).isAccepted, login);
    }
}

}  // namespace
}  // namespace qm
