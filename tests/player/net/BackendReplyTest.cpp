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
        EXPECT_EQ(readReply(ReplyForm::kMoneyRequest, reply).isTaken, money);
        EXPECT_EQ(readReply(ReplyForm::kReport, reply).isTaken, report);
        EXPECT_EQ(readReply(ReplyForm::kLogin, reply).isTaken, login);
    }
}

TEST(BackendReply, AUserGameDataRecordIsTakenOnlyAsAnObject) {
    const std::pair<HttpReply, bool> cases[] = {
        {{200, R"({"data":{"overLevelCount":3}})"}, true},
        {{200, R"({"code":200,"data":{}})"}, true},
        {{200, R"({"data":[1,2]})"}, false},
        {{200, R"({"data":"x"})"}, false},
        {{200, R"({"code":200})"}, false},
        {{200, "<html>"}, false},
        {{500, R"({"data":{"overLevelCount":3}})"}, false},
    };
    for (const auto& [reply, taken] : cases) {
        SCOPED_TRACE(reply.body);
        EXPECT_EQ(readReply(ReplyForm::kUserGameData, reply).isTaken, taken);
    }
}

TEST(BackendReply, AnOrderListIsTakenOnlyWithAListOrNoDataWhereAnInvitationListAlsoTakesAnEmptyObject) {
    const struct {
        const char* body;
        bool orderList;
        bool invitationList;
    } cases[] = {
        {R"({"code":200,"data":[]})", true, true},
        {R"({"code":200})", true, true},
        {R"({"code":200,"data":{}})", false, true},
        {R"({"code":200,"data":{"id":1}})", false, false},
        {R"({"data":[]})", false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        EXPECT_EQ(readReply(ReplyForm::kOrderList, {200, each.body}).isTaken, each.orderList);
        EXPECT_EQ(readReply(ReplyForm::kInvitationList, {200, each.body}).isTaken, each.invitationList);
    }
}

}  // namespace
}  // namespace qm
