#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Strings.h"
#include "player/money/Orders.h"
#include "player/net/BackendReply.h"
#include "player/save/SavedValues.h"
#include "player/user/UserManager.h"

namespace qm {
namespace {

struct ReplyCase {
    HttpReply reply;
    bool takenAsMoneyRequest;
    bool takenAsReport;
    bool takenAsLogin = false;
};

TEST(BackendReply, AMoneyRequestIsTakenOnlyOnA200WithAnObjectWhoseCodeIs200AndAReportUnlessItHasACodeThatIsNot200) {
    const ReplyCase cases[] = {
        {{200, R"({"code":200})"}, true, true},
        {{200, R"({"code":200,"data":[]})"}, true, true},
        {{200, R"({"code":200,"data":{"user_id":7}})"}, true, true, true},
        {{200, R"({"data":{"user_id":7}})"}, false, true, true},
        {{200, R"({"code":200,"data":{}})"}, true, true, false},
        // A login without a user: no id, or one that reads as none.
        {{200, R"({"code":200,"data":{"coin":5}})"}, true, true, false},
        {{200, R"({"code":200,"data":{"user_id":""}})"}, true, true, false},
        {{200, R"({"code":200,"data":{"user_id":" "}})"}, true, true, false},
        {{200, R"({"code":200,"data":{"user_id":null,"coin":5}})"}, true, true, false},
        {{200, R"({"code":200,"data":{"user_id":{}}})"}, true, true, false},
        {{200, R"({"code":200,"data":{"user_id":0}})"}, true, true, true},
        {{200, R"({"code":0})"}, false, false},
        {{200, R"({"code":500})"}, false, false},
        {{200, R"({"code":409,"msg":"granted"})"}, false, false},
        // A code written as text is that number; one that spells none is no 200, and a report that it answers failed.
        {{200, R"({"code":"200"})"}, true, true},
        {{200, R"({"code":" 200 ","data":{"user_id":"7"}})"}, true, true, true},
        {{200, R"({"code":"2e2"})"}, true, true},
        {{200, R"({"code":"500"})"}, false, false},
        {{200, R"({"code":"200abc"})"}, false, false},
        {{200, R"({"code":"0xC8"})"}, false, false},
        {{200, R"({"code":""})"}, false, false},
        {{200, R"({"code":true})"}, false, false},
        {{200, R"({"code":"E500","msg":"db"})"}, false, false},
        {{200, R"({"code":"fail"})"}, false, false},
        {{200, R"({"code":null,"msg":"stored"})"}, false, true},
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

TEST(BackendReply, ALoginsIdFiguresAndTimesReadAlikeAsNumbersOrAsTextsAndAreNoneOrZeroWhenTheySpellNoNumber) {
    const struct {
        const char* user;
        const char* id;
        double coin;
        double money;
        std::int64_t loggedIn;
    } cases[] = {
        {R"({"user_id":10001,"coin":300,"money":12.5,"login_time":1781524800000})", "10001", 300, 12.5, 1781524800000},
        {R"({"user_id":"10001","coin":"300","money":"12.50","login_time":"1781524800000"})", "10001", 300, 12.5,
         1781524800000},
        {R"({"user_id":" 10001 ","coin":" 3e2 ","money":"12.5","login_time":"1.7815248e12"})", "10001", 300, 12.5,
         1781524800000},
        // A text id keeps every digit, even beyond what a double holds, and is no number to be rewritten.
        {R"({"user_id":"12345678901234567891"})", "12345678901234567891", 0, 0, 0},
        {R"({"user_id":"007"})", "007", 0, 0, 0},
        {R"({"user_id":"1e4"})", "1e4", 0, 0, 0},
        {R"({"user_id":"a7","coin":"lots","money":"","login_time":"now"})", "a7", 0, 0, 0},
        {R"({"user_id":"b","coin":null,"money":[]})", "b", 0, 0, 0},
        // A time in seconds, as some backends write it.
        {R"({"user_id":100000000000001,"login_time":1781524800})", "100000000000001", 0, 0, 1781524800000},
        {R"({"user_id":"7","login_time":" 1781524800.5 "})", "7", 0, 0, 1781524800500},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.user);
        const BackendReply login =
            readReply(ReplyForm::kLogin, {200, std::string(R"({"code":200,"data":)") + each.user + "}"});
        ASSERT_TRUE(login.isAccepted);
        const Value& user = login.data();
        EXPECT_EQ(userIdOf(user["user_id"]), each.id);
        EXPECT_EQ(amountOf(user["coin"]), each.coin);
        EXPECT_EQ(amountOf(user["money"]), each.money);
        EXPECT_EQ(timeOf(epochMillisOf(user["login_time"])), each.loggedIn);
    }
}

TEST(BackendReply, AListKeyedByPositionIsItsValuesInTheOrderOfTheirNumbersAndItsRowsIdsAreReadAsIds) {
    constexpr char kPaid[] = R"({"wd_note":"wd_note_large","amount":50,"apply_ts":1700000000,"status":1})";
    constexpr char kOpen[] = R"({"wd_note":"wd_note_small","amount":"1","apply_ts":1700000100000,"status":0})";
    const OrderList orders =
        readOrderList({200, fmt::format(R"({{"code":200,"data":{{"10":{},"2":{}}}}})", kPaid, kOpen)});
    ASSERT_TRUE(orders);
    ASSERT_EQ(orders->size(), 2u);
    EXPECT_EQ(orders->at(0).note, "wd_note_small");
    // Its times in seconds, whichever unit they came in.
    EXPECT_EQ(orders->at(0).applied, 1700000100);
    EXPECT_EQ(orders->at(1).applied, 1700000000);
    // A null keeps its place, and spoils the list as it does in an array.
    EXPECT_FALSE(readOrderList({200, fmt::format(R"({{"code":200,"data":{{"0":{},"1":null}}}})", kPaid)}));
    EXPECT_FALSE(readOrderList({200, fmt::format(R"({{"code":200,"data":{{"0":{},"a":{}}}}})", kPaid, kPaid)}));

    const BackendReply invitations = readReply(
        ReplyForm::kInvitationList,
        {200, R"({"code":200,"data":{"1":{"id":100000000000002,"invitee_id":" 10003 "},"0":{"id":100000000000001}}})"});
    ASSERT_TRUE(invitations.isAccepted);
    EXPECT_EQ(invitations.data()[1]["id"], "100000000000001");
    EXPECT_EQ(invitations.data()[2]["id"], "100000000000002");
    EXPECT_EQ(invitations.data()[2]["invitee_id"], "10003");

    const Value players = leaderboardOf({200, R"({"code":200,"data":{"0":{"user_id":100000000000001,"value":5}}})"});
    EXPECT_EQ(players, Table::list({Table{{"user_id", "100000000000001"}, {"value", 5}}}));
    EXPECT_EQ(leaderboardOf({200, R"({"data":[{"user_id":7,"name":"Jos\ud83d"}]})"})[1]["name"], "Jos\xEF\xBF\xBD");
    EXPECT_TRUE(leaderboardOf({500, R"({"data":[]})"}).isNil());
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

        const BackendReply orders = readReply(
            ReplyForm::kOrderList,
            {200, R"({"code":200,"data":[{"wd_note":"wd_note_large","amount":50,"apply_ts":1,"status":0,"account":")" +
                      name + R"(@example.org"}]})"});
        ASSERT_TRUE(orders.isAccepted);
        EXPECT_EQ(orders.data()[1]["account"], std::string(kJose) + "@example.org");
    }
}

TEST(BackendReply, AUserGameDataRecordIsTakenAsAnObjectOrAnEmptyListWhichIsTheEmptyRecordAndIsMendedAsAnyReply) {
    const Value kNone;
    const struct {
        HttpReply reply;
        Value record;  ///< nil: not taken
    } cases[] = {
        {{200, R"({"data":{"overLevelCount":3}})"}, Table{{"overLevelCount", 3}}},
        {{200, R"({"code":200,"data":{}})"}, Table()},
        {{200, R"({"code":200,"data":[]})"}, Table()},
        {{200, "{\"data\":{\"isFirstGetMoney\":\"caf\xE9\"}}"}, Table{{"isFirstGetMoney", "caf\xC3\xA9"}}},
        {{200, "{\"data\":{\"isFirstGetMoney\":\"caf\xC3\xA9\"}}"}, Table{{"isFirstGetMoney", "caf\xC3\xA9"}}},
        {{200, R"({"data":[1,2]})"}, kNone},
        {{200, R"({"data":[{}]})"}, kNone},
        // A record stored as the text of its JSON, and the empty record of a new account as none at all beside a
        // code of 200.
        {{200, R"({"code":200,"data":"{\"tools\":{\"1\":2}}"})"}, Table{{"tools", Table{{"1", 2}}}}},
        {{200, R"({"data":"{}"})"}, Table()},
        {{200, R"({"data":" [] "})"}, Table()},
        {{200, R"({"code":200,"data":""})"}, Table()},
        {{200, R"({"code":"200","data":null})"}, Table()},
        {{200, R"({"code":200})"}, Table()},
        {{200, R"({"data":"x"})"}, kNone},
        {{200, R"({"data":"[1]"})"}, kNone},
        {{200, R"({"code":200,"data":"{\"tools\":"})"}, kNone},
        {{200, R"({"code":200,"data":" "})"}, kNone},
        {{200, R"({"code":200,"data":0})"}, kNone},
        {{200, R"({"data":null})"}, kNone},
        {{200, R"({"data":""})"}, kNone},
        {{200, R"({"code":500})"}, kNone},
        {{200, R"({"code":"500","data":""})"}, kNone},
        {{200, R"({})"}, kNone},
        {{200, "<html>"}, kNone},
        {{500, R"({"data":{"overLevelCount":3}})"}, kNone},
        {{500, R"({"data":[]})"}, kNone},
    };
    for (const auto& [reply, record] : cases) {
        SCOPED_TRACE(reply.body);
        const BackendReply read = readReply(ReplyForm::kUserGameData, reply);
        EXPECT_EQ(read.isAccepted, !record.isNil());
        if (!read.isAccepted) continue;
        EXPECT_EQ(read.data(), record);
        EXPECT_TRUE(isJsonObject(read.data()) || read.data().asTable().empty());
        EXPECT_FALSE(read.data().asTable().isList());
    }
}

TEST(BackendReply, AListIsTakenWithAListInDataOrNoneWrittenAsMissingNullAnEmptyListOrAnEmptyObject) {
    const struct {
        const char* body;
        bool orderList;
        bool invitationList;
    } cases[] = {
        {R"({"code":200,"data":[]})", true, true},
        {R"({"code":200})", true, true},
        {R"({"code":200,"data":null})", true, true},
        {R"({"code":200,"data":{}})", true, true},
        {R"({"code":"200","data":{}})", true, true},
        {R"({"code":200,"data":{"id":1}})", false, false},
        // Keyed by position: the list of its values by their numbers.
        {R"({"code":200,"data":{"0":{"id":1}}})", true, true},
        {R"({"code":200,"data":{"0":{"id":1},"x":{"id":2}}})", false, false},
        {R"({"code":200,"data":{"0":{"id":1},"-1":{"id":2}}})", false, false},
        {R"({"code":200,"data":{"1":{"id":1},"01":{"id":2}}})", false, false},
        {R"({"code":200,"data":"[]"})", false, false},
        {R"({"code":200,"data":0})", false, false},
        {R"({"data":[]})", false, true},
        {R"({"code":"abc","data":[]})", false, false},
        {R"({"code":"500","data":[]})", false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        EXPECT_EQ(readReply(ReplyForm::kOrderList, {200, each.body}).isAccepted, each.orderList);
        EXPECT_EQ(readReply(ReplyForm::kInvitationList, {200, each.body}).isAccepted, each.invitationList);
    }
}

}  // namespace
}  // namespace qm
