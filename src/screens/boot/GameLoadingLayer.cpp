#include "screens/boot/GameLoadingLayer.h"

#include "engine/gfx/TextureCache.h"
#include "flow/SceneManager.h"
#include "flow/SessionCreator.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "player/net/AccountClient.h"
#include "player/save/SaveManager.h"
#include "player/user/Login.h"
#include "player/user/UserProperties.h"
#include "screens/play/result/GameWinDialog.h"
#include "ui/ResManager.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr float kHurriedSpeed = 20;
/// Every second failure of a run stops at a dialog; the others try again by themselves.
constexpr int kFailuresBeforeDialog = 2;

std::optional<int> readUserType() {
    const int type = SaveManager::getInstance().getClickTenSheild() == 1 ? 1 : host().getLoadingResultOK();
    return type == -1 ? std::nullopt : std::optional(type);
}

}  // namespace

void GameLoadingLayer::initData(const Args&) {
    _tState.isMobile = isMobilePlatform();
    if (!isAndroidMobilePlatform()) _tState.shield = 0;
    logIn(bind([this](bool succeeded) {
        _tState.loginSuccess = succeeded;
        checkNextAction();
    }));
    // An early start on what the first frame asks again, once the type counts as known.
    settleUserType();
    _tState.userType.reset();
}

void GameLoadingLayer::initView(const Args&) {
    csb()._LoadingBar->setPercent(0);
    csb()._par->setString("");
    find<Text>("downloadTip")->setString("");
    trackAFB("loading_page_show", "loading_page_show");
    trackTGA("loading_page_show");
    // The home screen comes next, and the first level after it: their sheets and the common ones decode while the bar
    // fills, and go up, not on the frames that first draw them.
    _pUploads = TextureCache::getInstance().holdUploadsOnEveryFrame();
    ResManager::getInstance().prefetch("CommonRes");
    if (const SessionCreator* home = SceneManager::getInstance().getSessionCreator(kType::kSession::kMain))
        home->prefetchSheets();
    ResManager::getInstance().prefetchLevelSheets();
    // And the glyphs of the first level's result, which its early frames rendered a few a frame, nearly a millisecond's
    // work each. Those of its HUD, with the digits of its many counts at the sizes that they pop in at, would fill the
    // page of glyphs, and a larger one would then take 8 MB more for good.
    renderResultTextsAhead();
}

void GameLoadingLayer::update(float dt) {
    if (_bHandedOver) return;
    ResManager::getInstance().readLevelLayoutAhead();
    showProgress();
    if (_tState.barIsFull) checkNextAction();
    progress = std::min(progress + dt * speed, TIME_OUT);
    _tState.barIsFull = progress >= TIME_OUT;
    if (_tState.userType) return;
    settleUserType();
    if (!_tState.isMobile || (isIOSMobilePlatform() && _tState.userType)) checkNextAction();
}

void GameLoadingLayer::showProgress() {
    const float percent = progress / TIME_OUT * 100;
    csb()._LoadingBar->setPercent(percent);
    csb()._par->setString(std::to_string(static_cast<int>(std::ceil(percent))) + "%");
}

void GameLoadingLayer::settleUserType() {
    if (_tState.isMobile) _tState.userType = readUserType();
    if (!_tState.userType) return;
    if (isAndroidMobilePlatform()) {
        getConfigAndServerShield(*_tState.userType);
    } else {
        SaveManager::getInstance().saveSheild(*_tState.userType);
    }
}

void GameLoadingLayer::getConfigAndServerShield(int userType) {
    AccountClient::getInstance().getConfigAndServerShield(
        userType, bind([this](bool) {
            AccountClient::getInstance().getServerShield(bind([this](int blocked) {
                _tState.shield = blocked;
                checkNextAction();
            }));
        }));
}

void GameLoadingLayer::checkNextAction() {
    if (_bHandedOver) return;
    switch (nextLoadingStep(_tState)) {
        case LoadingStep::kWait: break;
        case LoadingStep::kHurry: speed = kHurriedSpeed; break;
        case LoadingStep::kFail: showEarnDia(); break;
        case LoadingStep::kEnterMain: showMain(); break;
        case LoadingStep::kBlocked:
            if (!std::exchange(errorDialogShow, true)) UIManager::getInstance().showDialogByName("VerifyErrorDialog");
            break;
    }
}

void GameLoadingLayer::showEarnDia() {
    _bHandedOver = true;
    int& failures = SaveManager::getInstance().loginFailCount;
    if (++failures < kFailuresBeforeDialog) return SceneManager::getInstance().gotoSession(kType::kSession::kSplash);
    failures = 0;
    UIManager::getInstance().removeAllDialogs();
    UIManager::getInstance().showDialogByName("ComonEarnDialog", kZorder::kNormalDialog,
                                              {{"errorType", ErrorType::NoNet}});
}

void GameLoadingLayer::showMain() {
    _bHandedOver = true;
    if (const auto code = host().getInviteFriendsCode()) AccountClient::getInstance().sendShareUserFlag(*code);
    UIManager::getInstance().removeAllDialogs();
    ResManager::getInstance().preLoadCache();
    SaveManager::getInstance().loadSavings();
    reportUserProperties();
    trackTGA("log_in_success");
    SaveManager::getInstance().saveLastLogin();
    SceneManager::getInstance().gotoSession(kType::kSession::kMain);
    trackTGA(getGameDayCount() > 1 ? "Start" : "Reg");
    host().trackEventCust("TGA-SETONCE", "first_open", "", static_cast<double>(getCreateTime()));
}

}  // namespace qm
