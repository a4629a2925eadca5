/*
 * Rolls a drone's prize, shows it and pays it on closing. initData() has to fill _tPrize first, as
 * both initView() and onClose() read it. Payment goes through the grant functions, which start a
 * flight of icons and hand it a callback that adds the amount to the balance or the tool to the
 * save.
 */
#include "screens/rewards/UAVReward.h"

#include "base/Json.h"
#include "base/Random.h"
#include "flow/GamingManager.h"
#include "flow/RewardFlight.h"
#include "flow/cash/CashConfig.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "host/VisibleRect.h"
#include "player/finance/AnalyticsValues.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"

namespace qm {
namespace {

using enum UAVRewardType;
using kType::kFinance;
using kType::kTools;
namespace VisibleRect = cst::VisibleRect;

// The callback captures the amount and not the dialog, which is already closing when the flight
// starts.
void grantCoins(double coins) {
    showManyResAct(kFinance::kCoin, VisibleRect::center(), VisibleRect::rightTop() - Vec2{350, 80},
                   [coins] { FinanceManager::getInstance().addValueByFinanceType(kFinance::kCoin, coins); });
}

// The show event is tracked as the flight starts, the gain only after the balance has been raised,
// so getMoneyConfig() runs with the new sum in place.
void grantMoney(double dollars) {
    trackAFB("drone_dollar_show");
    showManyResAct(kFinance::kMoney, VisibleRect::center(), VisibleRect::rightTop() - Vec2{150, 80}, [dollars] {
        FinanceManager::getInstance().addValueByFinanceType(kFinance::kMoney, dollars);
        trackTGA("dollar_get", getMoneyConfig(kGainMoneyType::drone));
    });
}

// Adds one tool through the given member of the save. The icons fly to the tool's place in the
// HUD, or to the bottom right corner when there is no HUD.
void grantTool(kTools tool, void (ToolSave::*add)(int)) {
    const Vec2 target = currentHud() ? currentHud()->getToolPos(tool) : VisibleRect::rightBottom();
    showManyResAct(tool, VisibleRect::center(), target, [add] {
        (SaveManager::getInstance().*add)(1);
        // The HUD is asked for again because it may have gone since the flight was started.
        if (DesktopUILayer* hud = currentHud()) hud->updateAllToolInfo();
    });
}

}  // namespace

Purse currentPurse() {
    const FinanceManager& finance = FinanceManager::getInstance();
    return {finance.getValueByFinanceType(kFinance::kMoney), finance.getCount(kFinance::kCoin)};
}

void UAVReward::initData(const Args&) { setReward(); }

// The weights come from the balances and the host's bonus JSON; text that does not parse gives an
// empty Value instead. Without a current section the level counts as 0. The draw is also told
// whether the player's money exceeds getDayMoneyCount().
void UAVReward::setReward() {
    const Purse purse = currentPurse();
    const UAVWeights weights = droneWeightsFor(purse, parseJson(host().getTreasureBonus()).value_or(Value()));
    const auto section = GamingManager::getInstance()._pSectionInfo;
    Random& random = Random::getInstance();
    _tPrize =
        drawDronePrize(weights, random.unit(), section ? section->Name : 0, purse.money > getDayMoneyCount(), random);
}

// Exactly one picture is shown for a kind, with money split by cash mode into money or diamonds.
void UAVReward::initView(const Args&) {
    const UAVRewardType kind = _tPrize.kind;
    const bool isCashMode = SaveManager::getInstance().isCashMode();
    csb().props_img->setVisible(kind == type_props);
    csb().bomb_img->setVisible(kind == type_bomb);
    csb().tips_img->setVisible(kind == type_tips);
    csb().coin_img->setVisible(kind == type_coin);
    csb().money_img->setVisible(kind == type_money && isCashMode);
    csb().diamond_img->setVisible(kind == type_money && !isCashMode);
    // Coins and money read as a gain and tools as a count: 50 coins give "+50", one bomb gives
    // "x1".
    csb().value_txt->setString((kind == type_coin || kind == type_money ? "+" : "x") + numberText(_tPrize.amount));
}

// Both buttons merely close the dialog. Paying in a click handler as well would give the prize
// twice, since onClose() pays it.
void UAVReward::initContrl(const Args&) {
    for (Button* button : {csb().close_img, csb().btn_img}) button->onClick([this] { closeView(); });
}

void UAVReward::onClose() {
    switch (_tPrize.kind) {
        case type_coin: return grantCoins(_tPrize.amount);
        case type_money: return grantMoney(_tPrize.amount);
        case type_bomb: return grantTool(kTools::kBomb, &ToolSave::addBombTool);
        case type_props: return grantTool(kTools::kPoint, &ToolSave::addPointTool);
        case type_tips: return grantTool(kTools::kRandom, &ToolSave::addRandomTool);
    }
}

}  // namespace qm
