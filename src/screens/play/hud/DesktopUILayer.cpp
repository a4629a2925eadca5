/*
 * Runs the controls around the board: title, balances, tools, hints and the way home.
 * initCsbInterface builds the members that all later steps use, initView fills them for the
 * current section, and initContrl connects buttons and events. Finance events set a target for the
 * coins, and update rolls the shown number toward it. Several methods first ask isCurrent, because
 * this HUD may still be alive when it is no longer the one in play.
 */
#include "screens/play/hud/DesktopUILayer.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "engine/scene/Director.h"
#include "flow/Curtain.h"
#include "flow/GamingManager.h"
#include "flow/RewardFlight.h"
#include "flow/SceneManager.h"
#include "flow/cash/CashBoxGate.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "screens/common/OfferWall.h"
#include "screens/common/OfflineEnergy.h"
#include "screens/common/TopBar.h"
#include "screens/play/Play.h"
#include "screens/play/answer/AnswerArea.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/HudLook.h"
#include "screens/play/hud/HudMembers.h"
#include "screens/play/result/GameWinDialog.h"
#include "ui/ThemeStyle.h"

namespace qm {
namespace {

constexpr Vec2 kRedPointInset{14, 14};

std::string titleOf(const SectionRow& row) {
    // The cases are tried in order of rank: a special level hides the mode, and a challenge hides
    // the hidden level. Only a plain level shows the row's name.
    if (runFlags().buttonSpecialEnter) return lang("LANG_NORMAL_SPECIAL_LEVEL_SECTION_TITLE");
    const std::string level = lang("LANG_NORMAL_SECTION_TITLE");
    const auto& gaming = GamingManager::getInstance();
    if (gaming._kMode == kType::kMode::kChallenge) {
        // A dated challenge's chapter is its day, so its place in the day stands in for the difficulty.
        const int step = gaming._bDated ? row.SectionIndex : row.ChapterID;
        return fmt::format("{} {}/{}", level, step, kType::kChallengeDifficulty::level5);
    }
    if (SaveManager::getInstance()._nHiddenMode) return lang("LANG_HIDDEN_LEVEL_SECTION_TITLE");
    return fmt::format("{} {}", level, row.Name);
}

}  // namespace

DesktopUILayer::DesktopUILayer() : Layer("DesktopUILayer") {}

DesktopUILayer::~DesktopUILayer() = default;

void DesktopUILayer::initCsbInterface(const Args&) {
    _pMembers = std::make_unique<Members>(layout());
    const auto& csb = _pMembers->csb;
    _pMembers->_nCurCoinNum = FinanceManager::getInstance().getCount(kType::kFinance::kCoin);
    // Both numbers start equal, so the coins do not roll when the level opens.
    _pMembers->_nTargetCoinNum = _pMembers->_nCurCoinNum;
    _pMembers->discount =
        findHintDiscount(TableConstant::CONST_HINT_COIN_COST_DISCOUNT_INFOS, Clock::getInstance().now());

    showBalance(*csb._pTextCoinNum, kType::kFinance::kCoin);
    showBalance(*csb.MoneyText, kType::kFinance::kMoney);
    showMoneyIcon(*csb.MoneyIcon, *csb.diamond);
    showHintDiscount(csb, _pMembers->discount);
    csb._pButtonMagicTextName->setString(std::to_string(TableConstant::CONST_SUPER_HINT_COIN_COST));
}

void DesktopUILayer::initView(const Args&) {
    const auto& csb = _pMembers->csb;
    placeHudGroups(csb, 0);
    updateAllToolInfo();
    const SectionRow* row = currentSection();
    // Without a section the HUD keeps its groups and tool figures, and nothing that reads the row
    // is run.
    if (!row) return;

    trackAFB("play_page_show");
    host().checkADVideoIsLoaded();
    if (isAndroidMobilePlatform()) preloadRewardVideo();
    _pMembers->brilliance.showSaved();
    csb._pTextTitle->setString(titleOf(*row));
    startUnlocks();
    // Its glyphs are rendered on frames that have time, not on the result's first frames.
    if (GamingManager::getInstance()._kMode == kType::kMode::kNormal) renderResultTextsAhead();

    const ThemeUIInfo& theme = effectiveTheme().UIInfo;
    applyHudTheme(csb, theme);
    if (GamingManager::getInstance()._kMode != kType::kMode::kNormal) {
        applyThemeStyle(*csb._pTextChallengeTitle, theme.challengeTitleText);
    }

    if (row->ExtraWords.empty()) csb._pButtonExtra->setVisible(false);
    checkAndShowExtraWordsButtonEffect();
    _pMembers->tools.updateToolsVisible(row->Name, currentAnswerArea());
    showRedPoint();
    // The groups were laid out without a lift above; now that the banner's lift is known, they and
    // the board are moved by it.
    liftBottom(showBannerAndGetLift());
}

void DesktopUILayer::initContrl(const Args&) {
    wireButtons();
    listenTo(kType::kEvent::kFinanceUpdate, [this](const Value& event) { updateFinance(event); });
    listenTo(kFrontBackEvent::front_event, [this] { updateOffStrength(); });
    Director::getInstance().shaken.connect(*this, [this] { onShake(); });
    FinanceManager::getInstance().bundleCredited.connect(*this, [this] { updateAllToolInfo(); });
    FinanceManager::getInstance().adsCleared.connect(*this, [this] {
        // Only the HUD in play drops back down, because liftBottom also moves the current board.
        if (isCurrent()) liftBottom(0);
    });
}

bool DesktopUILayer::isCurrent() const { return currentHud() == this; }

void DesktopUILayer::showRedPoint() {
    if (!SaveManager::getInstance().getMenuButtonRedPointState()) return;
    SceneNode& menu = *_pMembers->csb._pButtonMenu;
    // The menu button owns the dot. The pointer is kept for refreshTheme and stays null when no
    // dot was due.
    SceneNode* dot = _pMembers->_pSpriteRedPoint = menu.add<Sprite>("CommonRes1/hongdian.png");
    dot->setName("redPoint");
    // On a button of 100 by 100 the dot sits at 86, 86.
    dot->setPosition(Vec2{menu.getContentSize().width, menu.getContentSize().height} - kRedPointInset);
    dot->setScale(effectiveTheme().UIInfo.redPoint.scale);
}

void DesktopUILayer::liftBottom(float lift) {
    placeHudGroups(_pMembers->csb, lift);
    // The board gets the same lift as the HUD's groups, so the two stay aligned. There may be no
    // board yet.
    if (DesktopLayer* board = currentBoard()) board->liftBottomImage(lift);
}

void DesktopUILayer::refreshTheme() {
    const ThemeUIInfo& theme = effectiveTheme().UIInfo;
    applyHudTheme(_pMembers->csb, theme);
    applyThemeStyle(*_pMembers->csb._pTextCoinNum, theme.coinText);
    if (_pMembers->_pSpriteRedPoint) _pMembers->_pSpriteRedPoint->setScale(theme.redPoint.scale);
    _pMembers->extraWords.restartEffect();
}

void DesktopUILayer::update(float dt) {
    Layer::update(dt);
    Members& hud = *_pMembers;
    // The section and the guides belong to the HUD in play, so one that has been replaced must not
    // drive them.
    if (isCurrent()) {
        pollOfferWall("play");
        hud.nudges.update(dt, currentSection()->ID);
        hud.toolGuide.update(dt);
    }
    hud.tools.update(dt);
    hud._nHintTouchInterval += dt;
    // Moves the shown coins one step per frame and writes the text only while they differ from the
    // target.
    if (hud._nCurCoinNum != hud._nTargetCoinNum) {
        hud._nCurCoinNum = rollCoins(hud._nCurCoinNum, hud._nTargetCoinNum);
        hud.csb._pTextCoinNum->setString(std::to_string(hud._nCurCoinNum));
    }
    // A finish time of 0 means that no discount runs. Once showHintDiscount returns false the
    // discount is replaced by an empty one.
    if (hud.discount._fHintDiscountFinishTime != 0 && !showHintDiscount(hud.csb, hud.discount)) hud.discount = {};
}

void DesktopUILayer::updateFinance(const Value& event) {
    // kStar fits neither branch below, so such an event changes nothing here.
    const auto kind = event["financeType"].asEnum(kType::kFinance::kStar);
    if (kind == kType::kFinance::kMoney) showBalance(*_pMembers->csb.MoneyText, kind);
    if (kind != kType::kFinance::kCoin) return;
    // The coin text is not written here; update rolls it to this target. The tools are refreshed
    // at once, without waiting for the roll.
    _pMembers->_nTargetCoinNum = event["financeNum"].asInt();
    updateAllToolInfo();
}

void DesktopUILayer::updateOffStrength() {
    if (isCurrent() && !SaveManager::getInstance().isStrangthOffMax()) offerOfflineEnergy(_pMembers->csb.energyPic);
}

// A press is dropped while scenes are switching or the curtain home is already there, and a HUD
// that is not in play merely closes itself. Otherwise progress is saved before the curtain closes,
// and the change of session waits until it has closed.
void DesktopUILayer::closeFun() {
    if (SceneManager::getInstance().isSwitching()) return;
    if (!isCurrent()) return closeSelf();
    // Starting the curtain anew at each press would keep an impatient player from ever getting home.
    if (_pCurtainToHome) return;
    host().hideADBanner();
    if (isShowingRewardAct()) return;

    auto& save = SaveManager::getInstance();
    save.saveChapterSectionInfos(save.getNewestSection());
    // An older layer of this name is removed first, so the lookup below finds the curtain that has
    // just been started.
    UIManager::getInstance().removeLayerByName("TranslateLayer");
    // The callback captures nothing, so it does not depend on this HUD when it runs.
    closeCurtain([] {
        CashRewardMarks::getInstance().setShowedCashRewardAct(false);
        SceneManager::getInstance().gotoSession(kType::kSession::kMain);
        UIManager::getInstance().removeLayerByName("TranslateLayer");
    });
    _pCurtainToHome = UIManager::getInstance().getLayerByName("TranslateLayer");
}

// Tells whether a control may act now: the HUD is in play, words are still open, a challenge has
// lives left and no fly effect is running. The mask of the super hint stops only calls without a
// sender, so a button that passes itself still works under it.
bool DesktopUILayer::canUIGoOnWorking(const SceneNode* sender) const {
    const AnswerArea* area = isCurrent() ? currentAnswerArea() : nullptr;
    if (!area || area->isAllWordsShown()) return false;
    const bool inChallenge = GamingManager::getInstance()._kMode == kType::kMode::kChallenge;
    if (inChallenge && SaveManager::getInstance()._tChallengeLifeValue == 0) return false;
    return _nShowFlyEffectAniRef == 0 && (sender || !_isSuperHintMaskShowed);
}

bool DesktopUILayer::onTouchBegin(const Touch&) {
    // Any touch that arrives here counts as activity, even one that the layer then lets through.
    resetIdleTimers();
    // One value serves as both answer and swallow flag: with an unlock effect running the layer
    // takes the touch and keeps it from others, and with none it does neither.
    return touchListener().swallow = _nUnlockEffects > 0;
}

void DesktopUILayer::resetIdleTimers() { _pMembers->nudges.reset(); }

void DesktopUILayer::updateAllToolInfo() { _pMembers->tools.updateAllToolInfo(); }

void DesktopUILayer::stopToolActionRun() { _pMembers->toolGuide.stopToolActionRun(); }

void DesktopUILayer::gotoSepcialLevel() {
    _pMembers->csb._pTextTitle->setString(lang("LANG_NORMAL_SPECIAL_LEVEL_SECTION_TITLE"));
}

Vec2 DesktopUILayer::getToolPos(kType::kTools tool) const { return centerOnScreen(*_pMembers->tools[tool].button); }

Vec2 DesktopUILayer::getExtraWordButtonPosOnScreen() const {
    return bottomCenterOnScreen(*_pMembers->csb._pButtonExtra);
}

Vec2 DesktopUILayer::getIconPosOnScreen() const { return centerOnScreen(*_pMembers->csb._pSpriteCoin); }

Vec2 DesktopUILayer::getTitleCoinPos() const { return centerOnScreen(*_pMembers->csb._pButtonGiftBox); }

Vec2 DesktopUILayer::getExtraBtnPos() const { return centerOnScreen(*_pMembers->csb._pTextCoinNum); }

// Read back from the bottom group, whose height placeHudGroups has set, so no second copy of the
// lift is kept.
float DesktopUILayer::getBottomLift() const { return _pMembers->csb._pNodeBottom->getPosition().y; }

Vec2 DesktopUILayer::getDisplayStarPosOnScreen() const {
    constexpr Vec2 kFromStarBar{-115, -50};
    const AnswerArea* area = currentAnswerArea();
    const auto bar = area ? area->getStarBarPosition() : std::nullopt;
    // A star bar at 400, 900 gives 285, 850. Without an answer area or a bar, the title's centre
    // stands in.
    return bar ? *bar + kFromStarBar : centerOnScreen(*_pMembers->csb._pTextTitle);
}

}  // namespace qm
