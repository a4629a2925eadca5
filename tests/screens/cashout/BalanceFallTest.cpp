#include "base/Json.h"
#include "engine/io/HttpClient.h"
#include "player/net/AccountRequests.h"
#include "player/user/FacebookAccount.h"
#include "player/user/Login.h"
#include "screens/cashout/WithdrawalTest.h"

// The balance falls while the request dialog is open: another phone of the account has withdrawn, and a login of this
// one merges the account's lower figure. The request then leaves for no more than the balance holds as it leaves.

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What merges the lower figure, and when.
struct Fall {
    const char* name;
    bool bySwitch;      ///< A switch to a new Facebook identity, which the backend joins to the device's account.
    bool betweenSteps;  ///< While the list before the sending is read, once Submit is pressed; otherwise before it.
};

void PrintTo(const Fall& fall, std::ostream* out) { *out << fall.name; }

class BalanceFallTest : public WithdrawalTest, public testing::WithParamInterface<Fall> {
protected:
    /// As another phone of the same account would: it withdrew $100, and reported the $20 left.
    void withdrawElsewhere() {
        HttpClient::getInstance().send(accountRequest("PUT", "/qv/user/info/test", R"({"coin":500,"money":20})"),
                                       _tOwner);
        wait(0.5);
    }

    void mergeTheFigure() {
        if (GetParam().bySwitch) {
            setHost({{"getFacebookID", toJson(Table{{"openid", "fb-robin"}, {"token", "t"}, {"pl_name", "Robin"}})}});
            ASSERT_TRUE(loginAccountWithFacebook([] {}));
        } else {
            logIn([](bool) {});
        }
        wait(1);
        ASSERT_EQ(balance("UserMoney"), 20);
    }

    Owner _tOwner;
};

TEST_P(BalanceFallTest, NothingLeavesTheDialogClosesWithAToastAndTheScreenShowsWhatIsLeft) {
    if (GetParam().betweenSteps) {
        // The list before the sending is read slowly, and the merge lands while it is.
        openTheDialogWithTheOrdersUnread();
        withdrawElsewhere();
        submit();
        mergeTheFigure();
        wait(3);
    } else {
        choose("Button_12");
        withdrawElsewhere();
        clearJournal();
        mergeTheFigure();
        submit();
        EXPECT_EQ(textOf("Withdrawal", "balance"), "$ 20.00");
    }
    EXPECT_THAT(ordersSent(), IsEmpty());
    EXPECT_EQ(ordersStored(), 0u);
    EXPECT_FALSE(isOpen("GameWithdrawal"));
    EXPECT_THAT(journalOf("toast", "text"), ElementsAre(HasSubstr("balance no longer covers")));
    EXPECT_THAT(requestsKept(), IsEmpty());
}

const Fall kFalls[] = {
    {"ALoginBeforeSubmit", false, false},
    {"ALoginBetweenTheListAndTheSending", false, true},
    {"ASwitchBeforeSubmit", true, false},
    {"ASwitchBetweenTheListAndTheSending", true, true},
};

INSTANTIATE_TEST_SUITE_P(Falls, BalanceFallTest, testing::ValuesIn(kFalls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qm
