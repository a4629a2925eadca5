#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/Json.h"
#include "player/money/BalanceBook.h"
#include "player/money/MoneyFakes.h"

// Two phones of one account, both running: each reports after every change of its balance, and neither logs in again
// until the end. A report reads the account's figures first, so neither undoes what the other earned or withdrew.

namespace qm {
namespace {

using Money = kType::kFinance;

/// One account's figures, as a backend keeps them: a report puts its own over them.
struct Figures {
    double coins = 1000;
    double money = 120;
};

/// What becomes of a step's read and report.
enum class Fate {
    kTaken,
    kLandedReplyLost,  ///< The report is applied, and its reply lost.
    kNeverArrived,     ///< The report is lost on its way, and so is any reply.
    kReadFails,
    kKilledAfterRead,    ///< The run ends between the read and the write, once the read's frame was saved.
    kKilledBeforeSaved,  ///< The same, before that frame was saved: nothing of it was.
};

/// A phone: its save, balances and backend link, and the book over them, signed in to the account "A".
class Phone {
public:
    /// A start: the login's merge of the account's figures, as the ledger makes it, and its report if one is due.
    void start(Figures& backend) {
        fakes.link.sent.clear();
        fakes.link.reads.clear();
        _tBook.reset();
        _tSession.emplace(fakes.store);
        _tBook.emplace(fakes.ports(), *_tSession);
        _tSession->signIn("A");
        book().signIn("A");
        const double coins = std::max(fakes.wallet.balance(Money::kCoin), backend.coins);
        const double money = book().merge("A", fakes.wallet.balance(Money::kMoney), backend.money);
        book().coinsRead("A", backend.coins);
        fakes.wallet.settle(Money::kCoin, coins);
        fakes.wallet.settle(Money::kMoney, money);
        if (coins != backend.coins || money != backend.money || book().isOwedOrInDoubt()) book().synData();
        answer(backend, Fate::kTaken);
    }

    /// Earns, or withdraws when `dollars` is below 0, then answers the read and the report as `fate` says.
    void play(Figures& backend, double dollars, double coins, Fate fate) {
        // Another frame: the report cannot go on the read of the merge.
        fakes.seconds += 1;
        if (dollars < 0) book().noteWithdrawn(-dollars);
        if (coins != 0) fakes.wallet.balances[Money::kCoin] += coins;
        fakes.wallet.change(Money::kMoney, dollars);
        answer(backend, fate);
    }

    double money() const { return fakes.wallet.balance(Money::kMoney); }
    double coins() const { return fakes.wallet.balance(Money::kCoin); }

private:
    BalanceBook& book() { return *_tBook; }

    void answer(Figures& backend, Fate fate) {
        while (!fakes.link.reads.empty() || !fakes.link.sent.empty()) {
            if (!fakes.link.reads.empty()) {
                if (fate == Fate::kReadFails) {
                    fakes.link.answerRead({500, "Internal Server Error"});
                    continue;
                }
                const FakeStore saved = fakes.store;
                const auto balances = fakes.wallet.balances;
                fakes.link.answerRead(loginReplyOf("A", backend.coins, backend.money));
                if (fate == Fate::kKilledBeforeSaved) {
                    fakes.store = saved;
                    fakes.wallet.balances = balances;
                }
                if (fate == Fate::kKilledAfterRead || fate == Fate::kKilledBeforeSaved) return start(backend);
                continue;
            }
            const Value report = parseJson(fakes.link.sent.front().body).value_or(Value());
            if (fate != Fate::kNeverArrived) backend = {report["coin"].asNumber(), report["money"].asNumber()};
            const bool isAnswered = fate == Fate::kTaken || fate == Fate::kKilledAfterRead || fate == Fate::kReadFails;
            fakes.link.answer(isAnswered ? HttpReply{200, R"({"code":200})"} : HttpReply{0, "", {}, "reply lost"});
        }
    }

    FakePorts fakes;
    std::optional<MoneySession> _tSession;
    std::optional<BalanceBook> _tBook;
};

enum Device { kThis, kOther };

struct Step {
    Device who;
    double dollars;
    Fate fate = Fate::kTaken;
    double coins = 0;
};

TEST(SharedFiguresTest, NeitherPhoneUndoesWhatTheOtherEarnedOrWithdrew) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        double money;
        double coins = 1000;
    } cases[] = {
        {"the other withdrew $50", {{kOther, -50}, {kThis, 5}}, 75},
        {"the other withdrew $50, its report lost on the way", {{kOther, -50, Fate::kNeverArrived}, {kThis, 5}}, 75},
        // What no client can tell apart: its report in doubt, beside this phone's change, is taken off a second time.
        {"the other withdrew $50, its report landed and its reply lost",
         {{kOther, -50, Fate::kLandedReplyLost}, {kThis, 5}},
         25},
        {"the other earned $5", {{kOther, 5}, {kThis, 1}}, 126},
        {"both earned", {{kThis, 5, Fate::kTaken, 10}, {kOther, 5, Fate::kTaken, 20}}, 130, 1030},
        {"this one withdrew while the other earned", {{kThis, -50}, {kOther, 5}}, 75},
        {"a kill between the read and the write", {{kThis, 5, Fate::kKilledAfterRead}, {kOther, 5}}, 130},
        {"a kill before the read's frame was saved", {{kThis, 5, Fate::kKilledBeforeSaved}, {kOther, 5}}, 130},
        {"the read failing", {{kThis, 5, Fate::kReadFails}, {kOther, 5}}, 130},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Figures backend;
        std::array<Phone, 2> phones;
        for (Phone& phone : phones) phone.start(backend);
        ASSERT_EQ(phones[kThis].money(), 120);
        for (const Step& step : each.steps) phones[step.who].play(backend, step.dollars, step.coins, step.fate);

        // Each started again, the one whose report was lost first, and then the other once more.
        for (const Device device : {kOther, kThis, kOther}) phones[device].start(backend);
        EXPECT_DOUBLE_EQ(backend.money, each.money);
        EXPECT_DOUBLE_EQ(backend.coins, each.coins);
        for (const Phone& phone : phones) {
            EXPECT_DOUBLE_EQ(phone.money(), each.money);
            EXPECT_DOUBLE_EQ(phone.coins(), each.coins);
        }
    }
}

}  // namespace
}  // namespace qm
