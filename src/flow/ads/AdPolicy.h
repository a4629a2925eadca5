#pragma once

#include <optional>
#include <string_view>

#include "base/Service.h"

// Asks the host for interstitials and the banner when AdRules.h says so.

namespace qm {

/// Remembers the level that the rules go by.
class AdPolicy : public Service<AdPolicy> {
public:
    /// At every level start, with the row's ID and Name. Also brings the banner's saved state up to date, and preloads
    /// a rewarded video once the configured number of levels is passed.
    void onLevelStart(int sectionID, int levelNumber);

    std::optional<int> getPlayedSectionID() const { return _nSectionID; }
    std::optional<int> getPlayedLevelNumber() const { return _nLevelNumber; }

private:
    std::optional<int> _nSectionID;
    std::optional<int> _nLevelNumber;
};

/// `position` is a member of kType::kADSPosition.
void showInterADS(std::string_view position);
/// Asks for an interstitial on that channel (AdRules.h names them) if the player may be shown one.
void showInterADSShufle(int channel);
/// Shuffles from one interstitial to the next.
int getShuffleAdInterval();

/// The timed interstitial, for a player with some cash.
void showAdFunc();
/// The same for a screen that is opening, which first clears the host's interstitial result.
void showOpeningAd();
/// Seconds between timed interstitials for the present balance.
double getShowAdDelayTime();

/// Shows or hides the banner by the newest level. True when it shows, so that the caller makes room.
bool showADBanner();
void checkBannerADSDisplayState();
/// Only logs the saved state.
void showBannerADS();
/// Points to keep free for a banner.
float getBannerAdHeight();

/// 1: the bundle shop page; see HelpFunc::getIsInshop.
int getIsPackageShop();
bool getIsLoadedVideo();

}  // namespace qm
