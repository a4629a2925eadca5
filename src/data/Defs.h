#pragma once

#include <array>

#include "base/Service.h"
#include "data/Sounds.h"
#include "data/Types.h"
#include "engine/scene/Geometry.h"

// What every floor shares and nobody owns.

namespace qm {

namespace kZorder {
inline constexpr int kMin = 0;
inline constexpr int kNormalLayer = 1;
/// Also the dialog layer: every dialog is drawn above the layers below this, and below those above.
inline constexpr int kPrinceLayer = 1000;
inline constexpr int kNormalDialog = 10000;
inline constexpr int kSelectDialog = 20000;
inline constexpr int kEffect = 800000;
inline constexpr int kMaskLayer = 880000;
inline constexpr int kLoadingLayer = 900000;
inline constexpr int kNoticeLayer = 970000;
inline constexpr int kTranslateLayer = 980000;
inline constexpr int kWaitingLayer = 990000;
inline constexpr int kScreenLog = 990000;
}  // namespace kZorder

inline constexpr int nLetterScaleBigActionTag = 1001;
inline constexpr int nLetterScaleSmallActionTag = 1002;
inline constexpr int nEarthMoveActionTag = 1003;
inline constexpr int nSpinResetRotateActionTag = 1004;
inline constexpr int nHeartBeatActionTag = 1005;
inline constexpr int nExtraWordFlashActionTag = 1006;

inline constexpr char strTitleFontName[] = "btansz.ttf";
inline constexpr char strTextFontName[] = "smwz.ttf";
inline constexpr char strButtonTextAndNumFontName[] = "btansz.ttf";

inline constexpr Color cNoticeColor{246, 233, 158};
inline constexpr Color cBlack4{0, 0, 0, 64};
inline constexpr Color cBrown4{115, 61, 16, 255};

/// The packs of the older coin shop; the number is the amount of coins.
inline constexpr std::array tProductIDs{
    "com.quill.word.puzzle.games.vorns.x240",  "com.quill.word.puzzle.games.vorns.x720",
    "com.quill.word.puzzle.games.vorns.x1320", "com.quill.word.puzzle.games.vorns.x2880",
    "com.quill.word.puzzle.games.vorns.x6240", "com.quill.word.puzzle.games.vorns.x18000"};
inline constexpr char strSalesPackageProductionID[] = "com.quill.word.puzzle.games.vorns.x960";

// How a shop or an offer was reached, for its log record.
inline constexpr char strTrackMainSessionContendGotoShop[] = "1";
inline constexpr char strTrackGameSessionContendGotoShop[] = "2";
inline constexpr char strTrackGameSessionPassiveGotoShop[] = "3";
inline constexpr char strTrackMainSessionContendGotoSalesPackage[] = "4";
inline constexpr char strTrackGameSessionPassiveGotoSalesPackage[] = "5";
inline constexpr char strTrackGameSessionDontLikeADSGotoShop[] = "6";

/// January is at index 0.
inline constexpr std::array tStrMonth{"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

/// For the music-description notice, in seconds.
inline constexpr float backMusicDelayTime = 2, backMusicRollTime = 10;

inline constexpr float nButtonZoomScale = -0.1f;
inline constexpr int nSingleColumAnswersMaxNum = 3;
/// The chapter of a level drawn for replay once every level is passed.
inline constexpr int nHiddenLevelChapterID = -1;

inline constexpr int StrengthMaxCount = 10;
/// Seconds for one point of energy, in the game and away, and the most points for one absence.
inline constexpr int AddStrengthTime = 300;
inline constexpr int addStrengthOffDelayTime = 300;
inline constexpr int offStrengthMaxCount = 10;

/// Seconds between two draws of the ticker's names.
inline constexpr float CashTimeBroadcast = 60;
/// The theme whose sheets are loaded from the start.
inline constexpr int GameThemeType = 1;
/// The coins of each day of the sign-in.
inline constexpr std::array SavelLoginData{50, 75, 100, 125, 150, 200, 300};
inline constexpr int ExtraWordsRewardCoinCount = 5;

inline constexpr int randomCostCoin = 100;
inline constexpr int pointCostCoin = 200;
inline constexpr int bombCostCoin = 300;

/// Points by which the bottom of a screen rises for a banner, and its top sinks for a notch.
inline constexpr float bannerOffsetH = 60;
inline constexpr float iosOffsetY = 44;

/// The HUD's tool guide, in seconds: before a cycle, between two tools, and for each tool.
inline constexpr float firstToolGuideTime = 20;
inline constexpr float eachToolGuideInterval = 3;
inline constexpr float toolGuideShowTime = 2;

/// What lasts for a run and is never saved.
struct RunFlags : Service<RunFlags> {
    /// The level was entered through the special-level button of level selection.
    bool buttonSpecialEnter = false;
    /// A game login has been answered with code 200.
    bool loginReturn = false;
    /// A Facebook binding or switch has been answered.
    bool selectSave = false;
};

inline RunFlags& runFlags() { return RunFlags::getInstance(); }

}  // namespace qm
