#include <gtest/gtest.h>

#include "player/money/Orders.h"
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

TEST(BackendReply, KeepsValidUtf8AndReadsEachStrayByteAsLatin1) {
    const std::pair<std::string, std::string> cases[] = {
        {"Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xB0", "Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x92\xB0"},
        {"Jos\xE9", "Jos\xC3\xA9"},
        {"\xE9\xC3\xA9\xE9", "\xC3\xA9\xC3\xA9\xC3\xA9"},
        // A sequence cut short, an overlong form and a surrogate are no UTF-8.
        {"\xE2\x82", "\xC3\xA2\xC2\x82"},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
        {"\\u00e9", "\\u00e9"},
        {"", ""},
    };
    for (const auto& [text, mended] : cases) EXPECT_EQ(mendedText(text), mended) << text;
}

TEST(BackendReply, ANameReadsAlikeInUtf8EscapedOrInLatin1InALoginAnInvitationListAndAnOrderList) {
    constexpr char kJose[] = "Jos\xC3\xA9";
    for (const std::string name : {"Jos\xC3\xA9", "Jos\\u00e9", "Jos\xE9"}) {
        SCOPED_TRACE(name);
        const BackendReply login =
            readReply(ReplyForm::kLogin, {200, R"({"code":200,"data":{"user_id":7,"name":")" + name + R"("}})"});
        EXPECT_TRUE(login.isAccepted);
        EXPECT_EQ(login.data()["name"], kJose);

        const BackendReply invitations =
            readReply(ReplyForm::kInvitationList, {200, R"({"code":200,"data":[{"id":1,"name":")" + name + R"("}]})"});
        EXPECT_TRUE(invitations.isAccepted);
        EXPECT_EQ(invitations.data()[1]["name"], kJose);

        const OrderList orders = readOrderList(
            {200, R"({"code":200,"data":[{"wd_note":"wd_note_large","amount":50,"apply_ts":1,"status":0,"account":")" +
                      name + R"(@example.org"}]})"});
        ASSERT_TRUE(orders);
        EXPECT_EQ(orders->at(0)["account"], std::string(kJose) + "@example.org");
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
        EXPECT_EQ(readReply(ReplyForm::kUserGameData, reply).isAccepted, taken);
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
        EXPECT_EQ(readReply(ReplyForm::kOrderList, {200, each.body}).isAccepted, each.orderList);
        EXPECT_EQ(readReply(ReplyForm::kInvitationList, {200, each.body}).isAccepted, each.invitationList);
    }
}

}  // namespace
}  // namespace qm
