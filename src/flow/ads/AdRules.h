#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "player/save/RunState.h"

// When advertising is due, as plain rules. AdPolicy.h applies them to the running game.

namespace qm {

/// What the rules know of the player.
struct AdAudience {
    bool wantsAds = true;
    bool secondDay = false;
    bool thirdDay = false;
    bool firstStartOfDay = false;
    bool cellular = false;
    int levelsPassed = 0;
    int newestSectionID = 0;
    int dailyBonusClaims = 0;
    std::optional<int> challengesPassedToday;
    // Of the level being played, or just cleared.
    std::optional<int> playedSectionID;
    std::optional<int> playedLevelNumber;
};

inline constexpr int kSplashAdChannel = -200;
inline constexpr int kPositionAdChannel = 1000;
inline constexpr int kShuffleAdChannel = 2;

/// The numbers of "3,4,5" or "{3,4,5}". Empty unless every one is a whole number that can be a count.
std::vector<int> parseCounts(std::string_view text);

/// `rule` lists {max, mod, mode}: the first whose max is not below the level decides. Mode 0 shows an ad when the
/// level divides by mod, any other mode when it does not.
bool levelRuleShowsAd(std::string_view rule, int levelNumber);

/// Whether a member of kType::kADSPosition asks for an interstitial.
bool positionShowsAd(std::string_view position, const ADSInfo& config, const AdAudience& player);
/// The gate that every interstitial but the timed one passes.
bool interstitialIsAllowed(int channel, const ADSInfo& config, const AdAudience& player);
bool bannerIsAllowed(const ADSInfo& config, const AdAudience& player);

/// Seconds between timed interstitials for that cash balance; `adConfig` is the host's JSON text.
double timedAdDelay(double money, std::string_view adConfig);

}  // namespace qm
