// What the HUD's buttons do.

#include <utility>

#include "base/Clock.h"
#include "flow/GamingManager.h"
#include "flow/UAVData.h"
#include "flow/ads/AdPolicy.h"
#include "flow/ads/AdRules.h"
#include "flow/cash/CashConfig.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"
#include "screens/common/CounterButtons.h"
#include "screens/common/ShareRoute.h"
#include "screens/common/TopBar.h"
#include "screens/play/Play.h"
#include "screens/play/answer/AnswerArea.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/HudMembers.h"
#include "screens/play/hud/ToolPurse.h"
#include "ui/ArgValues.h"
#include "ui/Effects.h"

namespace qm {
namespace {

using kType::kTools;

/// The least time between two hints, in seconds.
constexpr float _nHintTouchIntervalMax = 0.5f;

bool isChallenge() { return GamingManager::getInstance()._kMode == kType::kMode::kChallenge; }

// The mode picks the event: a challenge is tested first, then a hidden level, and only the last
// branch passes the section to the tracker. Both log records go out whatever the mode, and the
// second carries a fixed text when the hint gave no letter.
void reportPaidHint(int sectionID, const std::optional<std::string>& letter) {
    if (isChallenge()) {
        host().trackEventCust("costChallengeLevel", "cost", "ChallengeMode", randomCostCoin);
    } else if (SaveManager::getInstance()._nHiddenMode) {
        host().trackEventCust("costHiddenLevel", "cost", "HiddenMode", randomCostCoin);
    } else {
        host().trackCoinCost(sectionID, randomCostCoin);
    }
    postLogMulti({logRecord(kType::kProtoHead::CostCoin, {sectionID, kType::kCostCoinType::hint, randomCostCoin}),
                  logRecord(kType::kProtoHead::Hint, {sectionID, letter.value_or("letter count over limited!!!")})});
}

}  // namespace

// How a button wired by wire() behaves. With worksInTargetMode the gate is asked about the button
// itself instead of null; with shades the press runs the touch effect.
struct DesktopUILayer::PressStyle {
    bool worksInTargetMode = false;
    bool shades = true;
};

// An action that is wired here runs only while the gate is open, so it may rely on the board, the area and the row.
void DesktopUILayer::wire(Widget* button, PressStyle style, void (DesktopUILayer::*onRelease)()) {
    // The listener keeps copies of the button pointer, the style and the handler, since it runs
    // after wire() has returned. The layer is captured as a bare pointer, so it must live as long
    // as the listener can fire.
    button->addTouchEventListener([=, this](TouchPhase phase) {
        // Comes before the gate, so a touch that the gate refuses still resets the idle timers,
        // and so does every phase of a touch.
        resetIdleTimers();
        const bool allowed = canUIGoOnWorking(style.worksInTargetMode ? button : nullptr);
        // A shade is lifted even when the gate has closed since the press.
        if (style.shades && (allowed || phase != TouchPhase::kBegan)) toolBtnTouchEffect(*button, phase);
        if (!allowed) return;
        currentBoard()->interruptGuide();
        if (phase == TouchPhase::kEnded) (this->*onRelease)();
    });
}

// Tool and menu buttons go through wire() and so share its gate, its timer reset and its shading.
// ButtonBack and payBtn take plain click handlers, so none of that is applied to them here.
void DesktopUILayer::wireButtons() {
    const auto& csb = _pMembers->csb;
    wire(csb._pButtonMenu, {.shades = false}, &DesktopUILayer::onButtonMenuClicked);
    wire(csb._pButtonRandom, {}, &DesktopUILayer::onButtonRandomClicked);
    wire(csb._pButtonHint, {}, &DesktopUILayer::onButtonHintClicked);
    wire(csb._pButtonFreeHint, {.worksInTargetMode = true}, &DesktopUILayer::onButtonFreeHintClicked);
    wire(csb._pButtonMagic, {.worksInTargetMode = true}, &DesktopUILayer::onButtonBombClicked);
    wire(csb._pButtonExtra, {}, &DesktopUILayer::onButtonExtraClicked);
    wire(csb._pButtonGiftBox, {}, &DesktopUILayer::onButtonExtraClicked);
    wire(csb._pButtonAsk, {.worksInTargetMode = true}, &DesktopUILayer::onButtonAskClicked);
    wire(csb._pButtonCheat, {.shades = false}, &DesktopUILayer::onButtonCheatClicked);

    csb.ButtonBack->onClick([this] { closeFun(); });
    csb.payBtn->onClick([this] { showGainCash(); });
    wireCoinButton(*csb.coinBtn, *csb.Image_bg, "play_coin_click", "game");
    wireMoneyButton(*csb.ButtonMonty, *csb.moneyBg, *csb.MoneyIcon, "play_dollar_click");
}

void DesktopUILayer::onButtonMenuClicked() {
    UIManager::getInstance().showDialogByName(isChallenge() ? "SettingDialog3" : "SettingDialog2");
    if (!_pMembers->_pSpriteRedPoint) return;
    // The pointer is cleared as the dot is removed, so the next press stops at the check above:
    // the node is removed once and the saved state is written once for each dot.
    std::exchange(_pMembers->_pSpriteRedPoint, nullptr)->removeFromParent();
    SaveManager::getInstance().saveMenuButtonRedPointState(false);
}

void DesktopUILayer::onButtonRandomClicked() {
    // Counts every press, whether or not the board then shuffles. With an interval of 3, the third
    // press asks for the ad and the count starts again from 0.
    if (++_pMembers->_pRandomCount >= getShuffleAdInterval()) {
        _pMembers->_pRandomCount = 0;
        showInterADSShufle(kShuffleAdChannel);
    }
    const bool shuffled = currentBoard()->randomLetterNodes();
    trackAFB("change_click");
    if (shuffled) playSound(strSoundShuffle);
}

// Shuffles like the button, but without its ad count and its tracking. The gate is asked here
// directly, because a shake does not come through wire().
void DesktopUILayer::onShake() {
    if (host().isCoveringGame() || host().isShowingRewardAd() || !canUIGoOnWorking()) return;
    const std::int64_t now = Clock::getInstance().now();
    // Stores the new time and compares the old one in a single step, so further shakes with the
    // same clock value do nothing. A shake refused above is not stored and cannot block the next
    // one.
    if (std::exchange(_pMembers->lastShakeTime, now) == now) return;
    currentBoard()->interruptGuide();
    if (currentBoard()->randomLetterNodes()) playSound(strSoundShuffle);
}

// Asks the answer area first, so coins are never offered for a tool that it does not serve now.
// Nothing is charged here; a caller that goes on has to see to the payment itself.
bool DesktopUILayer::checkToolUsable(kTools tool) {
    if (!currentAnswerArea()->serves(tool)) return false;
    if (isAffordable(paymentFor(tool))) return true;
    _pMembers->tools.offerCoins(tool);
    return false;
}

// The hint is the tool kRandom, although the shuffle's handler is the one with Random in its name.
// The click is tracked before any check, hint_success only after a charge, so the two counts can
// differ.
void DesktopUILayer::onButtonHintClicked() {
    trackAFBAndTGA("hint_click");
    // The time is checked first, so a press that comes too soon does not bring up the coin offer.
    // The counter starts at 0 with the level, hence the first half second takes no hint either.
    if (_pMembers->_nHintTouchInterval < _nHintTouchIntervalMax || !checkToolUsable(kTools::kRandom)) return;

    // Both values are read before the charge and the hint, so the report tells how this hint was
    // paid and in which section, not what would hold afterwards.
    const bool costsCoins = paymentFor(kTools::kRandom) == ToolPayment::kCoins;
    const int sectionID = currentSection()->ID;
    chargeTool(kTools::kRandom);
    const auto letter = currentAnswerArea()->hintNextLetter();
    // The tool guide is stopped only when a letter was really given. The report below goes out
    // either way, as the coins are spent by then.
    if (letter) stopToolActionRun();
    if (costsCoins) reportPaidHint(sectionID, letter);
    _pMembers->_nHintTouchInterval = 0;
    playSound(strSoundHint1);
    trackAFB("hint_success");
}

void DesktopUILayer::onButtonFreeHintClicked() {
    trackAFBAndTGA("target_click");
    // Leaving target mode costs nothing, so it works with an empty purse too.
    if (!_isSuperHintMaskShowed && !checkToolUsable(kTools::kPoint)) return;
    showSuperHintMask();
    playSound(strSoundHint1);
    trackAFB("target_success");
}

void DesktopUILayer::onButtonBombClicked() {
    trackAFBAndTGA("bomb_click");
    if (!checkToolUsable(kTools::kBomb)) return;
    showBombHintMask();
    playSound(strSoundHint1);
    trackAFB("bomb_video_success");
}

// Works as a toggle. The flag is copied first because hideSuperHintMask() clears it, and without
// the copy a second press would open the overlay again instead of closing it.
void DesktopUILayer::showSuperHintMask() {
    const bool wasShowing = _isSuperHintMaskShowed;
    hideSuperHintMask();
    if (wasShowing) return;
    // The flag is set from the layer that was opened, so it stays false when none comes up, and
    // propsShowing follows it.
    _isSuperHintMaskShowed = UIManager::getInstance().showLayerByName("PointDialog") != nullptr;
    uavData().propsShowing = _isSuperHintMaskShowed;
}

void DesktopUILayer::hideSuperHintMask() {
    _isSuperHintMaskShowed = false;
    uavData().propsShowing = false;
    UIManager::getInstance().removeLayerByName("PointDialog");
}

void DesktopUILayer::onClose() {
    // Or the drone would wait for the overlay of a level that is gone.
    if (_isSuperHintMaskShowed) uavData().propsShowing = false;
}

// Removing the old layer first means that a repeated press starts the overlay anew and does not
// stack a second one on top.
void DesktopUILayer::showBombHintMask() {
    UIManager::getInstance().removeLayerByName("BombDialog");
    UIManager::getInstance().showLayerByName("BombDialog");
}

void DesktopUILayer::onButtonExtraClicked() {
    UIManager::getInstance().showDialogByName("ExtraWordsDetailInfoDialog");
    playSound(strSoundHint1);
    trackAFB("extraword_click");
}

void DesktopUILayer::onButtonAskClicked() {
    showAdFunc();
    trackAFB("word_share_click");
    openShare(kType::kSession::kGaming);
}

void DesktopUILayer::onButtonCheatClicked() {
    const auto& gaming = GamingManager::getInstance();
    const auto& save = SaveManager::getInstance();
    const int extrasFrom = TableConstant::CONST_EXTRA_WORD_ACTIVED_SECTION_ID[save._strLanguageLibTypeFlag];
    std::vector<std::string> words;
    // Outside a challenge the extra words are always put in. In a challenge they are added only
    // from the section on that unlocks them for the current language.
    if (!isChallenge() || save._nSectionID >= extrasFrom) words = gaming._tExtraWords;
    words.insert(words.end(), gaming._tAnswers.begin(), gaming._tAnswers.end());
    // The loop runs over copies, so it stays valid even if checking an answer changes the
    // manager's own lists.
    for (const auto& word : words) currentAnswerArea()->checkAnswer(word);
    playSound(strSoundButton1);
}

void DesktopUILayer::onButtonMagicClicked() {
    const double price = TableConstant::CONST_SUPER_HINT_COIN_COST * _pMembers->discount._fHintDiscount;
    if (FinanceManager::getInstance().isEnoughForCost(kType::kFinance::kCoin, price)) showSuperHintMask();
}

void DesktopUILayer::onButtonGiftBoxClicked() { UIManager::getInstance().showDialogByName("StuckRewardLayer"); }

void DesktopUILayer::showGainCash() {
    // Type 1 is the dollar style, the same test that showCashIcon() makes, so the tracked name
    // matches the icon on show.
    trackAFB(getCashRewardLevelType() == 1 ? "dollar_play_click" : "pay_play_click");
    runCashAction();
    const Args args{{"beginPos", pointValue(bottomCenterOnScreen(*_pMembers->csb.MoneyIcon))}, {"strenghtNum", 1}};
    UIManager::getInstance().showDialogByName("GainCashReward", kZorder::kNormalDialog, args);
    playSound(strSoundHint1);
}

}  // namespace qm
