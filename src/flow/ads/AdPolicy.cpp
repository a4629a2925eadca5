/*
 * Gathers the player's state from the save, the host and the level last started, and puts it to
 * the rules in AdRules before asking the host for an ad. Interstitials tied to an occasion pass
 * two gates, first the position's own rule and then the player's. Timed ones skip both and go by
 * the cash balance and the seconds counted in SceneManager. The banner's permission is worked out
 * at level start and saved.
 */
#include "flow/ads/AdPolicy.h"

#include "base/Dates.h"
#include "base/Log.h"
#include "flow/SceneManager.h"
#include "flow/ads/AdRules.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/net/LogRecords.h"
#include "player/save/SaveManager.h"

namespace qm {

namespace {

constexpr double kLeastMoneyForTimedAds = 5;
constexpr float kBannerHeight = 100;

SaveManager& save() { return SaveManager::getInstance(); }
double money() { return FinanceManager::getInstance().getValueByFinanceType(kType::kFinance::kMoney); }

// Empty when today has no entry in the history, and then the challenge position asks for no ad.
std::optional<int> challengesPassedToday() {
    const auto& history = save()._tChallengeHistoryResult;
    const auto today = history.find(localNow().dateNumber());
    return today == history.end() ? std::nullopt : std::optional(today->second);
}

// Built afresh for each question, so a change in the save or the network counts at once.
AdAudience describePlayer() {
    return {.wantsAds = save()._strShowBannerAdState,
            .secondDay = save()._strSecondDayLogion,
            .thirdDay = save()._strThirdDayLogion,
            .firstStartOfDay = save()._oneDayFirstStart,
            .cellular = host().getNetWorkTypeContent() == kType::kNetWorkType::net4G,
            .levelsPassed = save()._OverLevelCount,
            .newestSectionID = save()._nSectionID,
            .dailyBonusClaims = save()._nDailyBonusNum,
            .challengesPassedToday = challengesPassedToday(),
            .playedSectionID = AdPolicy::getInstance().getPlayedSectionID(),
            .playedLevelNumber = AdPolicy::getInstance().getPlayedLevelNumber()};
}

// Restarts the counter when the time has come, also where no ad follows.
bool takeTimedAd() {
    // Leaves before the counter is touched, so the seconds already counted are kept until the
    // balance reaches 5.
    if (money() < kLeastMoneyForTimedAds) return false;
    int& elapsed = SceneManager::getInstance()._showAdTime;
    const double delay = getShowAdDelayTime();
    // At a balance of 40 the delay is 5: a count of 4 stops here, while 5 goes on and restarts the
    // count.
    if (delay <= 0 || elapsed < delay) return false;
    elapsed = 0;
    // On iOS a due ad follows only in cash mode.
    return !isIOSMobilePlatform() || save().isCashMode();
}

}  // namespace

void AdPolicy::onLevelStart(int sectionID, int levelNumber) {
    _nSectionID = sectionID;
    _nLevelNumber = levelNumber;
    // Must come after the two assignments, because the banner's rule reads the section just
    // stored.
    checkBannerADSDisplayState();
    // Tests for equality, so the preload comes at the starts made with exactly that many levels
    // passed, not at later ones.
    if (save()._OverLevelCount == save()._ADSInfo.rewardVideoOverLevel) host().LoadRewardVideo();
}

void showInterADS(std::string_view position) {
    if (!positionShowsAd(position, save()._ADSInfo, describePlayer())) return;
    showInterADSShufle(position == kType::kADSPosition::splashAds ? kSplashAdChannel : kPositionAdChannel);
}

void showInterADSShufle(int channel) {
    const AdAudience player = describePlayer();
    if (!interstitialIsAllowed(channel, save()._ADSInfo, player)) return;
    host().showAdsByID(channel);
    // The record needs a section ID, so nothing is logged before the first level start, nor for
    // the splash ad or outside the gaming session.
    if (channel == kSplashAdChannel || !player.playedSectionID) return;
    if (SceneManager::getInstance().getCurSession() != kType::kSession::kGaming) return;
    postLogSingle(logRecord(kType::kProtoHead::AdInsertShow, {*player.playedSectionID}));
}

int getShuffleAdInterval() { return save()._ADSInfo.shuffle; }

void showAdFunc() {
    if (takeTimedAd()) host().showADInter();
}

void showOpeningAd() {
    if (!takeTimedAd()) return;
    // Comes before the request, as clearing afterwards could wipe the result of this very ad.
    host().setInterVideoResult(0);
    host().showADInter();
}

double getShowAdDelayTime() { return timedAdDelay(money(), host().getAdConfig()); }

bool showADBanner() {
    const bool shown = isMobilePlatform() && host().getBannerLevel() <= save().getNewestLevelNumber();
    shown ? host().showADBanner() : host().hideADBanner();
    return shown;
}

void checkBannerADSDisplayState() {
    const bool allowed = bannerIsAllowed(save()._ADSInfo, describePlayer());
    // Saves only on a change, since this runs at every level start.
    if (allowed != save()._strShowBannerAdRealState) save().saveBannerAdRealState(allowed);
}

void showBannerADS() { cclog("The banner's state is {}", save()._strShowBannerAdRealState.text()); }

float getBannerAdHeight() { return isMobilePlatform() && save()._strShowBannerAdState ? kBannerHeight : 0; }

int getIsPackageShop() { return host().getIsInshop(); }

bool getIsLoadedVideo() { return host().rewardVideoDidLoad(); }

}  // namespace qm
