/*
 * Shows one reward and grants it through addMoneyAct(), whichever way the player takes. The direct
 * button grants at once; the claim button asks for a video, except on iOS outside cash mode or
 * when no video is loaded. initData() has to run before initView(), which draws the type and
 * amount it read. The grant credits the amount, sends off the icons and closes the dialog.
 */
#include "screens/play/result/MoneyDialog.h"

#include "data/Language.h"
#include "flow/RewardFlight.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "host/Platform.h"
#include "host/VisibleRect.h"
#include "player/finance/AnalyticsValues.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "screens/common/TopBar.h"
#include "ui/ArgValues.h"
#include "ui/Effects.h"

namespace qm {

namespace {

using kType::kFinance;

constexpr int kCollectTextID = 26;
constexpr float kNoteRoom = 54;

bool isGrantedWithoutVideo() { return isIOSMobilePlatform() && !SaveManager::getInstance().isCashMode(); }

}  // namespace

void MoneyDialog::initData(const Args& args) {
    _rewardType = args["rewardType"].asEnum(kFinance::kMoney);
    _count = args["count"].asNumber();
    beginPos = asPoint(args["beginPos"], cst::VisibleRect::top());
    trackAFB("cash_reward_show");
}

void MoneyDialog::initView(const Args&) {
    showIcon();
    csb().find<Text>("numTip")->setString("+" + numberText(_count));
    showTaggedText(*csb()._pDescription);
    if (!isGrantedWithoutVideo()) return;
    // Without the note the amount moves down into its place, so that no gap stands above the button.
    csb()._pDescription->setVisible(false);
    // Moves by a fixed distance, which has to match the room that the hidden note takes up in the
    // layout.
    csb().find("numTip")->moveBy({0, -kNoteRoom});
    if (_rewardType != kFinance::kMoney) return;
    csb()._pClaimText->setString(TableLanguage::getLanForId(kCollectTextID));
    // With the video icon hidden the text no longer shares the button, so it moves to the middle.
    csb()._pClaimText->setPositionX(csb()._pButtonClaim->getContentSize().width / 2);
    csb().find("dialog_video_1")->setVisible(false);
}

void MoneyDialog::showIcon() {
    // Outside cash mode money is drawn as diamonds. Only the icon changes: `_rewardType` stays as
    // it is, and money is what addMoneyAct() credits.
    const kFinance shown =
        _rewardType == kFinance::kMoney && !SaveManager::getInstance().isCashMode() ? kFinance::kDiamonds : _rewardType;
    csb().find("icon")->setVisible(shown == kFinance::kCoin);
    csb().find("icon_0")->setVisible(shown == kFinance::kMoney);
    csb().find("icon_1")->setVisible(shown == kFinance::kDiamonds);
    csb().find("icon_2")->setVisible(shown == kFinance::kStrength);
}

void MoneyDialog::initContrl(const Args&) {
    // The phase is not looked at, so the first one to arrive closes the dialog and the check
    // ignores the rest of the same touch.
    csb()._pButtonClose->addTouchEventListener([this](TouchPhase) {
        if (!isClosing()) closeSelf();
    });
    csb()._pButtonDirect->onClick([this] { receiveReward(*csb()._pButtonDirect); });
    if (isGrantedWithoutVideo()) {
        csb()._pButtonClaim->onClick([this] { receiveReward(*csb()._pButtonClaim); });
    } else {
        csb()._pButtonClaim->onClick([this] { onButtonVedioClicked(); });
    }
    _tVideo.setFace(csb().find("FileNode1"), {csb().find("Node_1")});
    _tVideo.enableWhenReady(csb()._pButtonClaim);
}

void MoneyDialog::update(float dt) {
    const VideoWait::Outcome outcome = _tVideo.update(dt);
    if (outcome == VideoWait::kGaveUp) trackAFB("cash_reward_video_fail");
    // A video that was given up is only reported; the dialog stays open and the player can try
    // again.
    if (outcome != VideoWait::kRewarded) return;
    addMoneyAct();
    trackAFB("cash_reward_getbutton_click");
    trackAFB("cash_reward_video_success");
    trackVideoWatched(krvType::cash_reward);
}

// Every grant closes the dialog, so refusing taps during the pop-out keeps it to one.
void MoneyDialog::onButtonVedioClicked() {
    if (isClosing()) return;
    trackAFB("cash_reward_click");
    // A tap during the wait brings the spinner back and does not start a second video.
    if (_tVideo.isWaiting()) return _tVideo.showSpinner();
    // If no video is loaded the player is not turned away: the failure is reported and the reward
    // granted all the same.
    if (host().rewardVideoDidLoad()) return _tVideo.start();
    trackAFB("cash_reward_video_fail");
    addMoneyAct();
}

void MoneyDialog::receiveReward(Button& button) {
    if (isClosing()) return;
    button.setVisible(false);
    addMoneyAct();
}

void MoneyDialog::addMoneyAct() {
    // Credited before the icons fly, so the flight is only for show and gets no callback.
    FinanceManager::getInstance().addValueByFinanceType(_rewardType, _count);
    if (_rewardType == kFinance::kMoney) {
        trackAFB("cash_reward_get_success");
        trackTGA("dollar_get", getMoneyConfig(kGainMoneyType::cash_reward));
    }
    // Starts from the claim button even after a tap on the direct one, and reads its position
    // before the dialog begins to close.
    showManyResAct(_rewardType, centerOnScreen(*csb()._pButtonClaim), beginPos);
    // The close button may already have begun the closing when a video pays out, and it must not
    // begin twice.
    if (!isClosing()) closeSelf();
}

}  // namespace qm
