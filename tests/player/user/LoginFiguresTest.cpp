#include "base/Json.h"
#include "player/user/LoginTest.h"

namespace qm {
namespace {

using testing::IsEmpty;

struct FiguresCase {
    const char* name;
    const char* figures;  ///< The login's `coin` and `money`, as its reply writes them.
    double coins;         ///< What the device keeps.
    double money;
    bool reports;
    /// A figure is unknown: nothing is reported until a login reads both.
    bool isUnread = false;
};

/// Each of the forms that a login's figures come in, against a device of 100 coins and $120 in step with A's $120.
class LoginFiguresTest : public LoginTest, public testing::WithParamInterface<FiguresCase> {
protected:
    LoginFiguresTest() {
        logInTo(userOf("A", 100, 120));
        answerReports();
    }

    void logInWith(const std::string& figures) {
        logInTo(parseJson(R"({"user_id":"A",)" + figures + "}").value_or(Value()).asTable());
    }
    /// The money in the oldest report under way.
    double reportedMoney() const {
        return parseJson(fakes.link.sent.front().body).value_or(Value())["money"].asNumber();
    }
};

const FiguresCase kFigures[] = {
    {"both read, the account lacking coins", R"("coin":50,"money":"120.00")", 100, 120, true},
    {"read as texts that spell numbers", R"("coin":" 1e2 ","money":"1.2e2")", 100, 120, false},
    {"money written with a decimal comma", R"("coin":100,"money":"120,00")", 100, 120, false, true},
    {"money with a currency sign", R"("coin":100,"money":"$120.00")", 100, 120, false, true},
    {"money with letters after it", R"("coin":100,"money":"50abc")", 100, 120, false, true},
    {"money below 0", R"("coin":100,"money":-5)", 100, 120, false, true},
    {"money past any figure", R"("coin":100,"money":"1e400")", 100, 120, false, true},
    {"money past what a double holds", R"("coin":100,"money":1e400)", 100, 120, false, true},
    {"money as no number at all", R"("coin":100,"money":[])", 100, 120, false, true},
    // The coins that it reads still merge; a gift is for an account known to be empty.
    {"coins with a thousands comma", R"("coin":"3,000","money":50)", 100, 50, false, true},
    {"both unreadable", R"("coin":"3,000","money":"120,00")", 100, 120, false, true},
    {"coins read as 0, money unreadable", R"("coin":0,"money":"0,00")", 100, 120, false, true},
    // A figure that is missing or null is 0: the account is empty, and gets its 500 coins.
    {"both missing", "\"ratio\":1", 500, 0, true},
    {"both null", R"("coin":null,"money":null)", 500, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Forms, LoginFiguresTest, testing::ValuesIn(kFigures));

TEST_P(LoginFiguresTest,
       AFigureThatReadsAsNoBalanceMergesNothingGivesNoGiftAndHoldsTheReportsBackUntilALoginReadsBoth) {
    const FiguresCase& each = GetParam();
    SCOPED_TRACE(each.name);
    logInWith(each.figures);
    EXPECT_EQ(heard.back(), true) << "the login is whole, and the player plays";
    EXPECT_EQ(coins(), each.coins);
    EXPECT_EQ(money(), each.money);
    EXPECT_EQ(ports.userTable["money"].asNumber(), each.money) << "the table records what the device keeps";
    EXPECT_EQ(fakes.link.sent.size(), each.reports ? 1u : 0u);
    if (!each.isUnread) return;

    // A level cleared: its reward waits for a login that reads the account's figures.
    fakes.wallet.change(kType::kFinance::kMoney, 5);
    EXPECT_THAT(fakes.link.sent, IsEmpty());
    logInWith(R"("coin":100,"money":120)");
    EXPECT_EQ(money(), 125);
    ASSERT_EQ(fakes.link.sent.size(), 1u);
    EXPECT_EQ(reportedMoney(), 125);
}

}  // namespace
}  // namespace qm
