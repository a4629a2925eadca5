/*
 * Shows progress towards the current coin prize and pays it out. Pressing claim only opens another
 * dialog; the payout starts in playGoldFlayAni, which hides the button and, after a delay, has
 * payPrize add the coins, advance the saved rung and redraw. The dialog works on its own copy of
 * the count and the reward row, and refreshData writes the progress back to the save.
 */
#include "screens/play/hud/ExtraWordsDialog.h"

#include "data/Language.h"
#include "data/levels/LevelRows.h"
#include "flow/ads/RemoteConfig.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"
#include "screens/play/Play.h"
#include "screens/play/hud/DesktopUILayer.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {

namespace {

constexpr float kPayoutDelay = 0.5f;

Action wiggleForEver() {
    std::vector<Action> steps = act::listOf(act::delay(2));
    for (const float degrees : {-20, 20, -15, 15, -10, 10, -5, 5}) steps.push_back(act::rotateBy(0.05f, degrees));
    return act::repeatForever(act::sequence(std::move(steps)));
}

}  // namespace

void ExtraWordsDialog::initData(const Args&) {
    const auto& save = SaveManager::getInstance();
    _nCurExtraWordsCollectNum = save._nCurExtraWordsCollectNum;
    _pInfo = TableExtraWordsReward::find(save._nCurExtraRewardID);
}

void ExtraWordsDialog::initView(const Args&) {
    SceneNode& box = *csb()._pSpriteLoadingbarBox;
    // A ring made in code takes the place of the layout's bar. It has to exist before refreshView,
    // which sets its percentage.
    box.find("LoadingBar_bar")->removeFromParent();
    _pRing = box.add<ProgressTimer>("ExtraWordsDialogViewRes1/ring.png");
    _pRing->setPosition(box.getContentSize().center());
    refreshView();
}

void ExtraWordsDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonClose);
    wireCloseButton(*this, *csb().Button_close1);
    csb()._pButtonClaim->onClick([this] { claim(); });
    csb().Button_mulu->onClick([] {
        UIManager::getInstance().showDialogByName("ExtraWordsDetailInfoDialog");
        playSound(strSoundButton1);
    });
    playSound(strSoundOpenWindow);
}

int ExtraWordsDialog::getPrizeCoins() const {
    // Worth 0 once the ladder has no row left.
    return _pInfo ? RemoteConfig::getInstance().getExtraWordsCoins(_pInfo->ID, _pInfo->coin) : 0;
}

void ExtraWordsDialog::refreshView() {
    setButtonClaimEnabled(canClaim());
    // Hiding the bubble's parent hides the whole prize group, including the number in it.
    for (SceneNode* part :
         {csb()._pSpriteBubble->getParent(), csb().find("Text_collect"), csb().find("Text_collect_num")}) {
        part->setVisible(_pInfo.has_value());
    }
    // Past the last rung there is no goal to divide by, so the ring is emptied and the text
    // changed instead.
    if (!_pInfo) {
        _pRing->setPercentage(0);
        csb()._pTextTip->setString(lang("LANG_EXTRA_WORDS_GOT_ALL_DESC"));
        return;
    }
    const int goal = _pInfo->CollectWordMaxNum;
    csb()._pTextNum->setString(std::to_string(getPrizeCoins()));
    csb().Text_collect_num->setString(std::to_string(_nCurExtraWordsCollectNum) + "/" + std::to_string(goal));
    // The 100.f comes first to make this a floating-point division: 15 of 20 gives 75, where whole
    // numbers alone would turn 15 / 20 into 0.
    _pRing->setPercentage(100.f * _nCurExtraWordsCollectNum / goal);
}

// Shows or hides the claim button rather than greying it out; _pButtonClose is visible exactly
// when the claim button is not.
void ExtraWordsDialog::setButtonClaimEnabled(bool claimable) {
    Button& button = *csb()._pButtonClaim;
    button.setVisible(claimable);
    button.stopAllActions();
    // A wiggle stopped midway leaves the button tilted, and the next one turns relative to the
    // angle it finds.
    button.setRotation(0);
    if (claimable) button.runAction(wiggleForEver());
    csb()._pButtonClose->setVisible(!claimable);
    csb()._pSpritePoster->setSpriteFrame(claimable ? "ExtraWordsDialogViewRes1/background_youwillget2.png"
                                                   : "ExtraWordsDialogViewRes1/background_youwillget.png");
}

void ExtraWordsDialog::claim() {
    if (isClosing()) return;
    host().trackEventCust("clickGetExtraWord", "click", "extraWord", 1);
    // Nothing is paid and no rung changes here; the count stays as it is until payPrize runs.
    UIManager::getInstance().showDialogByName("StimulateVedioNoteDialog", kZorder::kNormalDialog,
                                              {{"type", "extrawordsVedio"}});
    playSound(strSoundButton1);
}

// Moves up one rung and keeps the surplus: 23 words against a goal of 20 leave 3. The next ID is
// saved even if it has no row, which is how the end of the ladder is remembered. IDs must follow
// one another without gaps, as a gap would look like the end.
void ExtraWordsDialog::refreshData() {
    if (!canClaim()) return;
    const int nextID = _pInfo->ID + 1;
    _nCurExtraWordsCollectNum -= _pInfo->CollectWordMaxNum;
    _pInfo = TableExtraWordsReward::find(nextID);
    SaveManager::getInstance().saveCurExtraInfos(nextID, _nCurExtraWordsCollectNum);
}

void ExtraWordsDialog::playGoldFlayAni() {
    // The claim button stays hidden until the payout, so one claim cannot pay twice.
    if (!csb()._pButtonClaim->isVisible()) return;
    setButtonClaimEnabled(false);
    // The line above has just made this button visible, so its touches are held back until
    // payPrize restores them.
    csb()._pButtonClose->setTouchEnabled(false);
    performWithDelay(
        *csb()._pSpritePoster, [this] { payPrize(); }, kPayoutDelay);
}

void ExtraWordsDialog::payPrize() {
    // Read before refreshData, which replaces _pInfo with the next rung and so changes the prize.
    const int coins = getPrizeCoins();
    const SectionRow* level = currentSection();
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, coins);
    postLogSingle(
        logRecord(kType::kProtoHead::AddCoin, {level ? level->ID : 0, kType::kGetGoldType::extraword, coins, ""}));
    refreshData();
    // If the carried words already meet the next goal, this shows the claim button again.
    refreshView();
    // The HUD's glow is judged by the saved count and rung, so this has to follow refreshData.
    if (DesktopUILayer* hud = currentHud()) hud->checkAndShowExtraWordsButtonEffect();
    csb()._pButtonClose->setTouchEnabled(true);
}

}  // namespace qm
