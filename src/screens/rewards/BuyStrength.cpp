/*
 * Sells 2 energy for 200 coins or for one video. Both ways meet in deliver(), which starts the
 * flight of the icons, hands it the credit and the resumption of the refused level start as
 * callbacks, and closes the dialog. Coins are taken before the flight, while the energy is added
 * by its callback.
 */
#include "screens/rewards/BuyStrength.h"

#include "data/Language.h"
#include "flow/RewardFlight.h"
#include "flow/SceneManager.h"
#include "flow/ScreenRoles.h"
#include "host/Analytics.h"
#include "player/finance/FinanceManager.h"
#include "ui/NoticeManager.h"

namespace qm {
namespace {

using kType::kFinance;

constexpr int kPriceCoins = 200;
constexpr int kEnergyGain = 2;
constexpr int kNotEnoughCoinsText = 49;

void resumeRefusedStart() {
    // The player has set off elsewhere during the flight; the old screen only waits to be taken down.
    if (SceneManager::getInstance().isSwitching()) return;
    // The first of the two that is up resumes the level, and the return keeps the other from
    // starting it as well.
    for (const char* name : {"GameWinDialog", "LoginTopEntry"}) {
        if (auto* starter = layerAs<LevelStarter>(name)) return starter->resumeLevelStart();
    }
}

}  // namespace

void BuyStrength::initData(const Args& args) { _posTarget = flightTargetOf(args); }

void BuyStrength::initView(const Args&) {
    trackAFB("energy_window_show");
    csb().find<Text>("addCount")->setString("+" + numberText(kEnergyGain));
    csb().find<Text>("Button_1/label")->setString(numberText(kPriceCoins));
}

void BuyStrength::initContrl(const Args&) {
    csb().find<Button>("Button_1")->onClick([this] { buy(); });
    csb().find<Button>("Button_3")->onClick([this] { closeView(); });
}

void BuyStrength::buy() {
    if (isClosing()) return;
    FinanceManager& finance = FinanceManager::getInstance();
    // A refusal for lack of coins leaves both buttons live, so the video can still be chosen.
    if (!finance.isEnoughForCost(kFinance::kCoin, kPriceCoins)) {
        showGameErrorTip(TableLanguage::getLanForId(kNotEnoughCoinsText));
        trackAFB("energy_buy_fail");
        return;
    }
    trackTGA("energy_buy_coin_success");
    trackAFB("energy_buy_coin_success");
    setBtnEnabled(false);
    finance.subValueByFinanceType(kFinance::kCoin, kPriceCoins);
    deliver();
}

void BuyStrength::onButtonVedioClicked() {
    // The coin button goes dead too, so the player cannot also pay coins while the video is
    // pending. onVideoGivenUp() revives both.
    setBtnEnabled(false);
    trackAFB("energy_buy_ads");
    _tVideo.start();
}

void BuyStrength::onVideoWatched() {
    trackVideoWatched(krvType::energy_buy);
    trackAFBAndTGA("energy_buy_ads_success");
    deliver();
}

void BuyStrength::onVideoGivenUp() {
    trackAFB("energy_buy_ads_fail");
    setBtnEnabled(true);
}

void BuyStrength::setBtnEnabled(bool touchable) {
    csb().find<Button>("Button_1")->setTouchEnabled(touchable);
    csb()._pButtonVideo->setTouchEnabled(touchable);
}

void BuyStrength::deliver() {
    // Neither callback captures the dialog, because closeView() below starts to close it and it
    // may be gone when they run.
    const auto credit = [] { FinanceManager::getInstance().addValueByFinanceType(kFinance::kStrength, kEnergyGain); };
    showManyResAct(kFinance::kStrength, belowCenter(), _posTarget, credit, resumeRefusedStart);
    closeView();
}

}  // namespace qm
