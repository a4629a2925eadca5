/*
 * Shows the sign-in days and pays one day's coins for each claim. SaveManager holds the state, and
 * showWeek() redraws everything from it, so claim() saves first and redraws next. The coins are
 * credited by the flight's callback, and the dialog closes through the flight's last argument.
 */
#include "screens/rewards/SevelLogin.h"

#include "flow/RewardFlight.h"
#include "host/VisibleRect.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"

namespace qm {
namespace {

constexpr int kDays = SavelLoginData.size();

bool canClaim() {
    const SaveManager& save = SaveManager::getInstance();
    return !save.signedIn && save.signedInCount < kDays;
}

}  // namespace

void SevelLogin::initView(const Args&) { showWeek(); }

void SevelLogin::initContrl(const Args&) {
    csb()._pButtonClaim->onClick([this] { claim(); });
    csb()._pButtonClose->onClick([this] { closeView(); });
}

void SevelLogin::showWeek() {
    const int claimed = SaveManager::getInstance().signedInCount;
    for (int day = 1; day <= kDays; ++day) {
        SceneNode& cell = *csb().day(day);
        cell.find<Text>("amount")->setString(numberText(SavelLoginData[day - 1]));
        // With two days claimed and a claim open, day 3 gets the button while days 1 and 2 get the
        // claimed mark.
        cell.find("Button")->setVisible(canClaim() && day == claimed + 1);
        cell.find("dialog_signin_ok_9")->setVisible(day <= claimed);
    }
    csb()._pButtonClaim->setEnabled(canClaim());
}

void SevelLogin::claim() {
    if (isClosing() || !canClaim()) return;
    SaveManager& save = SaveManager::getInstance();
    save.setSignedState(true);
    showWeek();

    // Relies on setSignedState(true) having counted the new day: at a count of 3, entry 2 is day
    // 3's amount. The amount is copied now, so the callback does not depend on the count later.
    const auto credit = [coins = SavelLoginData[save.signedInCount - 1]] {
        FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, coins);
    };
    showManyResAct(kType::kFinance::kCoin, cst::VisibleRect::center(), cst::VisibleRect::rightTop() - Vec2{350, 80},
                   credit, bind([this] { closeView(); }));
}

}  // namespace qm
