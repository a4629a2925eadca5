/*
 * Fills a panel of text fields from the save, the balances and the settings, and writes the edited
 * fields back when OK is pressed. The GM button slides the panel down and up. Nothing is stored
 * while the player types: onButtonOKClicked reads the fields, and it applies them only if the
 * section ID names a normal level. Each apply method has its own rule for a field that is empty or
 * not a number.
 */
#include "screens/legacy/home/GMToolLayer.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Dates.h"
#include "base/Strings.h"
#include "data/Settings.h"
#include "host/VisibleRect.h"
#include "player/LevelSelection.h"
#include "player/finance/FinanceManager.h"
#include "player/net/GameServerClient.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "ui/LogManager.h"

namespace qm {
namespace {

using kType::kFinance;

constexpr float kSlideSeconds = 0.5f;

SaveManager& save() { return SaveManager::getInstance(); }

Value numberIn(const TextField& field) { return parseNumber(field.getString()); }

// Rests three seconds, then swings by shrinking angles, 10, 5 and 2 degrees to either side, and
// ends at 0 so that the next round starts upright.
Action wiggle() {
    return act::repeatForever(act::sequence(act::delay(3), act::rotateTo(0.1f, -10), act::rotateTo(0.1f, 10),
                                            act::rotateTo(0.05f, -5), act::rotateTo(0.05f, 5), act::rotateTo(0.03f, -2),
                                            act::rotateTo(0.03f, 2), act::rotateTo(0.03f, 0)));
}

void pulse(std::initializer_list<SceneNode*> nodes) {
    for (SceneNode* node : nodes) {
        // A second press may come in mid-pulse. The scales are absolute, so the node still ends at
        // 1 once the older action is stopped.
        node->stopAllActions();
        node->runAction(act::sequence(act::scaleTo(0.2f, 5), act::scaleTo(0.2f, 1)));
    }
}

void setBalance(kFinance kind, const Value& amount) {
    // A field that does not parse as a number leaves the balance as it was, rather than setting it
    // to 0.
    if (amount.isNumber()) FinanceManager::getInstance().setValueByFinanceType(kind, amount.asNumber());
}

DateNumber yesterday() {
    const std::int64_t serverTime = GameServerClient::getInstance().getServerTime();
    // A server time of 0 counts as unknown, and the device's clock stands in. The day is taken off
    // in seconds before the conversion, so month ends need no care: 1 March at 09:00 gives the
    // last day of February.
    return toLocalTime((serverTime != 0 ? serverTime : Clock::getInstance().now()) - kSecondsPerDay).dateNumber();
}

}  // namespace

void GMToolLayer::initView(const Args&) {
    layout()->setPosition(cst::VisibleRect::top());
    csb()._pButtonGM->runAction(wiggle());

    const FinanceManager& finance = FinanceManager::getInstance();
    csb()._pTextUid->setString(std::to_string(save()._nUid));
    csb()._pTextVersion->setString(settings().APPVersion);
    csb()._pTextVersionRegion->setString(settings().DEF_VERSIONREGION);
    csb()._pInputSectionID->setString(std::to_string(save()._nSectionID));
    csb()._pInputCoin->setString(std::to_string(finance.getCount(kFinance::kCoin)));
    csb()._pInputStar->setString(std::to_string(finance.getCount(kFinance::kStar)));
    csb()._pInputSectionTryNum->setString(std::to_string(save()._nSectionsTryNum));
    csb()._pInputWordTryNum->setString(std::to_string(save()._nWordsTryNum));
    csb()._pInputDailyBonusTimes->setString(std::to_string(save()._nDailyBonusNum));
    // The ID in the save may match no normal level; the chapter and section texts then keep what
    // the layout gave them.
    if (const auto level = findNormalSection(save()._nSectionID)) showPlaceOf(*level);
    if (const Label* log = LogManager::getInstance().getScreenDebugLogText())
        csb()._pInputScreenLog->setString(log->isVisible() ? "1" : "0");
}

void GMToolLayer::initContrl(const Args&) {
    // Listens to the raw phases rather than to a click, because a touch in any phase has to reset
    // the level's idle timers.
    csb()._pButtonGM->addTouchEventListener([this](TouchPhase phase) { onButtonGMClicked(phase); });
    csb()._pButtonOK->onClick([this] { onButtonOKClicked(); });
}

void GMToolLayer::showPlaceOf(const SectionRow& level) {
    csb()._pTextChapterIndex->setString(std::to_string(level.ChapterID));
    csb()._pTextSectionIndex->setString(std::to_string(level.SectionIndex));
}

void GMToolLayer::onButtonGMClicked(TouchPhase phase) {
    if (DesktopUILayer* hud = currentHud()) {
        hud->resetIdleTimers();
        // Within a level the panel obeys the hud and stays put while that is not ready for input.
        // Without a hud there is nothing to ask.
        if (!hud->canUIGoOnWorking()) return;
    }
    if (phase != TouchPhase::kEnded) return;
    _bSwitch = !_bSwitch;
    const float height = csb()._pScrollView->getContentSize().height;
    layout()->stopAllActions();
    layout()->runAction(act::ease(Ease::kBackInOut, act::moveBy(kSlideSeconds, {0, _bSwitch ? -height : height})));
}

void GMToolLayer::onButtonOKClicked() {
    const auto level = findNormalSection(numberIn(*csb()._pInputSectionID).asInt());
    // Checked before anything is written, so a mistyped ID leaves the counts, the bonus and the
    // log untouched as well.
    if (!level) return;
    showPlaceOf(*level);
    pulse({csb()._pTextChapterIndex, csb()._pTextSectionIndex, csb()._pInputCoin, csb()._pInputStar,
           csb()._pInputSectionTryNum, csb()._pInputWordTryNum, csb()._pInputDailyBonusTimes, csb()._pInputSectionID});
    applyCounts();
    save().saveChapterSectionInfos(SectionRef{level->ChapterID, level->ID}, true);
    save().cleanInfos();
    applyDailyBonus();
    applyScreenLog();
}

void GMToolLayer::applyCounts() {
    setBalance(kFinance::kCoin, numberIn(*csb()._pInputCoin));
    setBalance(kFinance::kStar, numberIn(*csb()._pInputStar));
    // The current count is the fallback, so text that is no number saves the same value again.
    save().saveSectionsTryNum(numberIn(*csb()._pInputSectionTryNum).asInt(save()._nSectionsTryNum));
    save().saveWordsTryNum(numberIn(*csb()._pInputWordTryNum).asInt(save()._nWordsTryNum));
}

void GMToolLayer::applyDailyBonus() {
    const std::string& count = csb()._pInputDailyBonusTimes->getString();
    // Empty and "0" mean that the bonus is left alone, its date included. Other text that is no
    // number adds one claim to the saved count: with 4 saved, "abc" records 5. A negative number
    // is raised to 0.
    if (count.empty() || count == "0") return;
    const int claims = parseNumber(count).asInt(save()._nDailyBonusNum + 1);
    save().saveDailyBonusDateAndNum(yesterday(), std::clamp(claims, 0, kMaxCount));
}

void GMToolLayer::applyScreenLog() {
    Label* log = LogManager::getInstance().getScreenDebugLogText();
    if (!log) return;
    const std::string& shown = csb()._pInputScreenLog->getString();
    // Only "0" and "1" change the log's visibility; the field pulses for other text too, as long
    // as there is a log.
    if (shown == "0" || shown == "1") log->setVisible(shown == "1");
    pulse({csb()._pInputScreenLog});
}

}  // namespace qm
