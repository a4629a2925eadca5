/*
 * Shows one day's box, coins or theme, and moves it through its clips. initData fixes the row and
 * the current date, and check later compares these with the saved claims to open the box or flag
 * it as next. Each clip's "finish" event starts the looping clip that follows it.
 */
#include "screens/legacy/levelend/DailyBonusItemNode.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "base/Dates.h"
#include "flow/ads/RemoteConfig.h"
#include "player/net/GameServerClient.h"
#include "player/save/SaveManager.h"
#include "ui/Effects.h"

namespace qm {
namespace {

int claimCount() { return SaveManager::getInstance()._nDailyBonusNum; }

}  // namespace

void DailyBonusItemNode::initData(const Args& args) {
    // Ids count from 1; one outside the table gets the nearest row. The row is a copy, so changing
    // its coins below leaves the table alone.
    _pInfo = TableDailyBonus[std::clamp<int>(args["id"].asInt(), 1, TableDailyBonus.size()) - 1];
    _pInfo.Coins = RemoteConfig::getInstance().getDailyBonusCoins(_pInfo.ID, _pInfo.Coins);
    const std::int64_t serverTime = GameServerClient::getInstance().getServerTime();
    // A server time of 0 counts as unknown, and the device's clock stands in.
    _nCurDate = toLocalTime(serverTime != 0 ? serverTime : Clock::getInstance().now()).dateNumber();
}

// Strictly later: a second visit on the same date, or a clock set back, gives no claim.
bool DailyBonusItemNode::isClaimDay() const { return _nCurDate > SaveManager::getInstance()._nDailyBonusDate; }

void DailyBonusItemNode::initView(const Args&) {
    csb().gold_Text->setString(std::to_string(_pInfo.Coins));
    // The pictures repeat weekly: day 8 uses number 1, as day 1 does, and days 7 and 14 use number
    // 0.
    csb().box->setSpriteFrame(fmt::format("DailyBonusDialogViewRes1/qiandao_libao{}.png", _pInfo.ID % 7));
    csb().bg_received->setVisible(isClaimDay() && _pInfo.ID <= claimCount());
    for (const char* name : {"num_Text", "num_Text_01"}) find<Text>(name)->setString(std::to_string(_pInfo.ID));
    csb().theme_bg->setVisible(_pInfo.Theme != 0);
    if (_pInfo.Theme != 0)
        csb().theme_bg->setSpriteFrame(fmt::format("DailyBonusDialogViewRes1/theme_{}.png", _pInfo.Theme));
}

void DailyBonusItemNode::initContrl(const Args&) {
    // box_born leads to the standing box; another clip that finishes, such as gold_born or
    // box_death, leads to the gold.
    csb().timeline().setFrameEventCallFunc([this](const std::string& event) {
        if (eventHas(event, "finish"))
            playAni(csb().timeline().getCurrentClip() == "box_born" ? "box_stand" : "gold", true);
    });
    if (_pInfo.ID <= claimCount()) playAni("gold_born", false);
    update(0);
}

// Acts on theme days alone, keeping the coin widgets hidden; the theme's effect waits until
// box_born is over.
void DailyBonusItemNode::update(float) {
    if (_pInfo.Theme == 0) return;
    for (SceneNode* covered : std::initializer_list<SceneNode*>{csb().gold_Text, csb().box, csb().box_boom})
        covered->setVisible(false);
    csb().theme_bg_effect->setVisible(csb().timeline().getCurrentClip() != "box_born");
}

// With 3 claims on a claim day, day 4 opens, day 5 is flagged as next and the others do nothing.
DailyBonusItemNode::Turn DailyBonusItemNode::check() {
    if (!isClaimDay()) return Turn::kNone;
    if (_pInfo.ID - 1 == claimCount()) {
        playAni("box_death", false);
        return Turn::kOpen;
    }
    if (_pInfo.ID - 2 != claimCount()) return Turn::kNone;
    // Made transparent first, so that showing it after 1.5 seconds does not flash before the fade.
    csb().bg_next->setOpacity(0);
    csb().bg_next->runAction(act::sequence(act::delay(1.5f), act::show(), act::fadeIn(0.5f)));
    return Turn::kNext;
}

}  // namespace qm
