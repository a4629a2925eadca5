/*
 * Wires the home screen's buttons and carries a tap on start through to a level. startGameClick
 * checks energy, then either offers more, launches a level that is already open, or pays and
 * launches after the energy's flight. launch stores the theme, closes the curtain over the level's
 * entry and logs the game in. The start button's enabled state doubles as the lock against a
 * second start.
 */
#include "base/Strings.h"
#include "data/Settings.h"
#include "engine/widgets/TextField.h"
#include "flow/Curtain.h"
#include "flow/GameLogin.h"
#include "flow/LevelStart.h"
#include "flow/SceneManager.h"
#include "flow/UAVData.h"
#include "flow/ads/AdPolicy.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/LevelSelection.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "player/user/TimeManager.h"
#include "player/user/UserManager.h"
#include "screens/common/CounterButtons.h"
#include "screens/common/ShareRoute.h"
#include "screens/home/LoginTopEntry.h"
#include "ui/Effects.h"

namespace qm {
namespace {

using kType::kFinance;
using kType::kSession;

constexpr double kDeveloperMoney = 5;

UIManager& ui() { return UIManager::getInstance(); }

// The touch listener only draws the press effect, while the action waits for a complete click. The
// button is captured by reference because it holds the listener itself.
void wireRoundButton(Widget& button, std::function<void()> action) {
    button.addTouchEventListener([&button](TouchPhase phase) { toolBtnTouchEffect(button, phase); });
    button.onClick(std::move(action));
}

void startGame() {
    uavData().resetUAV(TimeManager::getInstance().getRealTime());
    // The newest section is looked up when the curtain's callback runs, not when the start is
    // requested.
    closeCurtain([] { enterNormalLevel(SaveManager::getInstance().getNewestSection()); });
}

void launch() {
    SaveManager::getInstance().saveCurThemeIDFormAdset(host().getAppsflyerAdset());
    startGame();
    gameLogin();
}

void onButtonPersonClicked() {
    trackAFB("home_personalcenter_click");
    // Clears an earlier copy first, so that two personal centers never lie on top of each other.
    ui().removeLayerByName("PersonalCenter");
    ui().showLayerByName("PersonalCenter");
}

void onButtonSignClicked() {
    trackAFB("dailybonus_click");
    ui().showDialogByName("SevelLogin", kZorder::kTranslateLayer);
}

void onButtonGiftClicked() {
    trackAFB("home_gift_click");
    // Only opens the wall. What it pays is credited later by pollOfferWall, which update calls
    // each frame.
    if (isMobilePlatform()) host().showIntegralwall(UserManager::getInstance().getUserTable().user_id);
}

void onButtonShareClicked() {
    showAdFunc();
    openShare(kSession::kMain);
}

void onButtonShopClicked() {
    ui().showDialogByName("GameShop", kZorder::kNormalDialog,
                          {{"openWay", strTrackGameSessionPassiveGotoShop}, {"desc", "hintCoinNotEnough"}});
}

void onLuckyCard() { host().showLuackCard(); }

}  // namespace

void LoginTopEntry::initContrl(const Args&) {
    wireRoundButton(*csb().find<Widget>("calenderBtn"), onButtonSignClicked);
    wireRoundButton(*csb().find<Widget>("giftBtn"), onButtonGiftClicked);
    wireRoundButton(*csb().find<Widget>("shareBtn"), onButtonShareClicked);
    wireCoinButton(*csb().find<Widget>("btn_gold"), *csb().find("goldBg"), "home_coin_click");
    Widget& diamondBtn = *csb().find<Widget>("diamondBtn");
    wireMoneyButton(diamondBtn, diamondBtn, *csb().moneyPic, "home_dollar_click");
    csb().startBtn->addTouchEventListener([this](TouchPhase phase) { onButtonStartClicked(phase); });
    csb().find<Widget>("personBtn")->onClick(onButtonPersonClicked);
    csb().find<Widget>("addGoldBtn")->onClick(onButtonShopClicked);
    csb().luckyCardBtn->onClick(onLuckyCard);
    initDeveloperControls();
    touchListener().swallow = true;
}

void LoginTopEntry::onButtonStartClicked(TouchPhase phase) {
    trackTGA("home_play_click");
    // The personal center is a layer over this screen, and a touch that gets through it must not
    // start a level.
    if (ui().isLayerShowing("PersonalCenter")) return;
    toolBtnTouchEffect(*csb().startBtn, phase);
    if (phase == TouchPhase::kEnded) startGameClick();
}

void LoginTopEntry::startGameClick() {
    // Stops a second start while the first is still paying or launching, whether it comes from a
    // tap or from resumeLevelStart.
    if (!csb().startBtn->isTouchEnabled()) return;
    const SaveManager& save = SaveManager::getInstance();
    const Vec2 energyPos = centerOnScreen(*csb().energyPic);
    playSound(strSoundButton1);
    // Without energy a start is still allowed if some level is recorded as open; openLevelId 0
    // means none is. This branch returns before the button is disabled, so the player can try
    // again after the offer.
    if (FinanceManager::getInstance().getCount(kFinance::kStrength) <= 0 && save.openLevelId == 0)
        return offerEnergyForLevel(energyPos);

    csb().startBtn->setTouchEnabled(false);
    // An open level was paid for earlier and starts without charge: with both ids at 12 it
    // launches at once, while 13 against 12 goes on to the payment.
    if (save._nSectionID == save.openLevelId) return launch();
    // The player may leave for the share screen during the flight; the level then stays paid for.
    const auto launchUnlessLeaving = [] {
        if (!SceneManager::getInstance().isSwitching()) launch();
    };
    // The energy flies from the counter's icon to the one on the start button, and the launch
    // waits for its arrival.
    payEnergyForNewestLevel(energyPos, centerOnScreen(*csb().find("btn_life_10")), bind(launchUnlessLeaving));
}

void LoginTopEntry::initDeveloperControls() {
    csb().find<Widget>("Button_2")->onClick([] {
        FinanceManager::getInstance().addValueByFinanceType(kFinance::kMoney, kDeveloperMoney);
    });

    TextField* box = csb().find<TextField>("TextField_2");
    // On the desktop the box always shows; on a phone only when the account server differs from
    // the release one.
    box->setVisible(!isMobilePlatform() || settings().accountBaseUrl != settings().releaseAccountBaseUrl);
    if (!box->isVisible()) return;
    box->setPlaceHolder("请输入对应关卡id");
    box->onReturn([this, box] { jumpToLevel(box->getString()); });
}

void LoginTopEntry::jumpToLevel(const std::string& inputStr) {
    // The typed number must match a row of the level table; otherwise nothing changes.
    const auto row = findNormalSection(parseNumber(inputStr).asInt());
    if (!row) return;
    SaveManager& save = SaveManager::getInstance();
    // Both ids move together, so the newest level and the current one agree after the jump. The
    // title and reminder are then redrawn.
    save._nSectionID = save._nCurSectionID = row->ID;
    updateLanguage();
}

}  // namespace qm
