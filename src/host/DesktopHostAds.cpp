// The desktop host's advertising: rewarded videos, interstitials and the banner.

#include "host/DesktopHost.h"

namespace qm {

namespace {

/// Screens give up on a video only after 32 s, and only while none is ready. So after one was closed early, none is
/// reported ready for a little longer than that; otherwise its screen would wait for ever.
constexpr float kVideoReloadSeconds = 34;

constexpr int kFirstBannerLevel = 10;
/// Beyond every level, so that screens keep no room for a banner that is not drawn.
constexpr int kNoBannerLevel = 99999;

}  // namespace

bool DesktopHost::hasVideoSupply() const { return _tAnswers["rewardVideoDidLoad"].asBool(text("video") != "none"); }

bool DesktopHost::rewardVideoDidLoad() const {
    return _tAnswers["rewardVideoDidLoad"].asBool(hasVideoSupply() && _fVideoReloadLeft <= 0);
}

void DesktopHost::showRewardVideo(int channel) {
    report("showRewardVideo", {channel});
    ++_nVideoSerial;
    _kVideoResult = VideoResult::kUndecided;
    if (!hasVideoSupply() || text("video") == "none") return;
    _fVideoReloadLeft = 0;
    openSheet(SheetKind::kVideo, {}, [this](bool watched) {
        _kVideoResult = watched ? VideoResult::kRewarded : VideoResult::kClosed;
        if (!watched) _fVideoReloadLeft = kVideoReloadSeconds;
    });
}

VideoResult DesktopHost::getRewardVideoResult() const {
    return _tAnswers["getRewardVideoResult"].asEnum(_kVideoResult);
}

bool DesktopHost::isShowingRewardAd() const {
    return _tAnswers["isShowingRewardAd"].asBool(_tSheets.isOpen(SheetKind::kVideo));
}

void DesktopHost::setAdInterActived(bool allowed) {
    report("setAdInterActived", {allowed});
    _bInterstitialsAllowed = allowed;
}

void DesktopHost::showAdsByID(int channel) {
    report("showAdsByID", {channel});
    showInterstitial();
}

void DesktopHost::showADInter() {
    report("showADInter");
    showInterstitial();
}

void DesktopHost::showInterstitial() {
    const bool shown = _bInterstitialsAllowed && _tAnswers["drawAds"].asBool();
    _nInterstitialResult = shown ? 1 : 0;
    if (shown) openSheet(SheetKind::kInterstitial);
}

void DesktopHost::setInterVideoResult(int result) {
    report("setInterVideoResult", {result});
    _nInterstitialResult = result;
}

int DesktopHost::getBannerLevel() const {
    return number("getBannerLevel", _tAnswers["drawAds"].asBool() ? kFirstBannerLevel : kNoBannerLevel);
}

void DesktopHost::showADBanner() {
    report("showADBanner");
    _bBannerWanted = true;
}

void DesktopHost::hideADBanner() {
    report("hideADBanner");
    _bBannerWanted = false;
}

}  // namespace qm
