#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace qm {

/// The ad configuration. Members carry the names of the server's reply; the defaults serve every platform.
struct ADSInfo {
    static constexpr const char* kDefaultLevelRule =
        "{5,4,0},{7,3,0},{9,2,1},{10,1,1},{11,1,0},{13,1,1},{14,1,0},{16,1,1},{17,2,1},{2000,1,0}";

    // 1: an interstitial comes at that place.
    int searchWord = 0;
    int settingSound = 0;
    int settingNotify = 0;
    int settingMusic = 0;
    int themeCut = 0;
    int settingChapter = 0;

    /// {max, mod, mode} triples for the first day of play, the second, and the days after.
    std::array<std::string, 3> normalSection = {kDefaultLevelRule, kDefaultLevelRule, kDefaultLevelRule};
    std::string signDay = "3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35";
    std::string challengeSection = "1,2,3,4,5";
    int shuffle = 10;  ///< An interstitial every so many shuffles.
    int videoAd = 0;

    // Level ids from which banners and interstitials start.
    int bannerSection = 100101;
    int normalSectionSwitch = 100101;

    // Counts of levels passed.
    int bannerSection4G = 0;
    int bannerSectionWIFI = 0;
    int normalSectionWIFI = 0;
    int normalSection4G = 0;
    int rewardVideoOverLevel = 1;

    std::optional<int> freeHitSection;  ///< The level id that unlocks free hints, once the server has named one.
};

/// What the servers and screens keep with the save for the length of a run. None of it is stored, and no load resets
/// it.
class RunState {
public:
    int _initCoinNum = 500;                          ///< The coins of a save that has none written.
    std::array<int, 2> _freeHintCoinNum = {40, 60};  ///< The lowest and highest coins for a video.
    ADSInfo _ADSInfo;
    bool _shopDialogShowAdsIcon = true;

    std::map<std::string, int> hideLevels;  ///< Levels whose cash box was withheld: "lv" + id to the id.
    int closeWordRewardCount = 0;           ///< Cash boxes left untaken in a row.
    bool isShowWordReward = false;          ///< A cash box is open.
    int luckyCardTime = 0;                  ///< Seconds until the lucky card is ready.

    int loginFailCount = 0;
    bool _bHasNewVersion = false;
    bool _bShowVersionTip = false;
    bool _dailyBonusShowed = false;
    int _lastRandomNum = 1;  ///< The curtain that closed last.

    void setHideLevels(std::map<std::string, int> levels) { hideLevels = std::move(levels); }
    void setCloseWordRewardCount(int n) { closeWordRewardCount = std::max(n, 0); }
};

}  // namespace qm
