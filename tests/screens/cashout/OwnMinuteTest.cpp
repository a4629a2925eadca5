/*
 * Earns a dollar whose balance report is answered 401, lets three doubt periods pass, then counts
 * in the HTTP journal one repeated report and no request for the orders.
 */
#include "engine/io/HttpClient.h"
#include "player/finance/FinanceManager.h"
#include "player/money/FailureRules.h"
#include "support/game/GameTest.h"

namespace qm {
namespace {

using OwnMinuteTest = GameTest;

TEST_F(OwnMinuteTest, TheOrdersAreAskedForAgainOnlyWhenAMinuteOfAWithdrawalEnds) {
    setHost({{"getLoadingResultOK", 1}, {"getLittleCashLevel", 1}});
    startAtHome();
    HttpClient::getInstance().setInterceptor([](const HttpRequest& request) {
        return request.path() == "/qv/user/info/test" ? HttpInterception::answer(401, R"({"code":401})")
                                                      : HttpInterception();
    });
    // The first dollar opens the cash-out screen, which asks for the orders.
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kMoney, 1);
    wait(2);
    ASSERT_TRUE(isOpen("Withdrawal"));
    // Drops the first report and the list asked for as the screen opened, so the counts cover only
    // what follows.
    clearJournal();
    // Long enough that a second repeat, one period after the first, would be counted too.
    wait(3 * kDoubtSeconds);

    std::size_t reports = 0;
    std::size_t lists = 0;
    for (const Value& exchange : journal("http")) {
        reports += exchange["path"] == "/qv/user/info/test";
        // Withdrawal requests share this path prefix but are PUT, so the method tells lists apart.
        lists += exchange["method"] == "POST" && exchange["path"].asText().starts_with("/qv/withdraw");
    }
    EXPECT_EQ(reports, 1u) << "the report whose reply told nothing went once more, and only once";
    EXPECT_EQ(lists, 0u) << "no minute of a withdrawal ended";
}

}  // namespace
}  // namespace qm
