/*
 * Offers the energy points named by the opener for one video. A watched video credits and records
 * them before the icons fly; declining just closes the dialog.
 */
#include "screens/rewards/GainOffStrength.h"

#include "flow/RewardFlight.h"
#include "host/Analytics.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "player/user/UserManager.h"

namespace qm {

void GainOffStrength::initData(const Args& args) {
    _posTarget = flightTargetOf(args);
    // A count below 1 is raised to 1, so the label never reads "+0" and a watched video pays
    // something.
    _nCount = std::max(args["strenghtNum"].asInt(), 1);
}

void GainOffStrength::initView(const Args&) {
    trackAFB("offline_engery_show");
    csb().find<Text>("addCount")->setString("+" + numberText(_nCount));
}

void GainOffStrength::initContrl(const Args&) {
    for (const char* name : {"Button_3", "noBtn"}) csb().find<Button>(name)->onClick([this] { onNoBtnClicked(); });
}

void GainOffStrength::onButtonVedioClicked() {
    trackAFB("offline_engery_get");
    _tVideo.start();
}

void GainOffStrength::onVideoWatched() {
    trackAFB("offline_engery_video_success");
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kStrength, _nCount);
    SaveManager::getInstance().setAddStrangthOffCount(_nCount);
    UserManager::getInstance().checkSynDataToServer();
    SaveManager::getInstance().saveAddStrangthOffTimes();
    // No credit callback is passed, since the points were added above.
    showManyResAct(kType::kFinance::kStrength, belowCenter(), _posTarget);
    closeView();
}

void GainOffStrength::onNoBtnClicked() {
    // Returns before the tracking call, so a second tap during the pop-out is not logged as
    // another refusal.
    if (isClosing()) return;
    closeView();
    trackAFB("offline_engery_no");
}

}  // namespace qm
