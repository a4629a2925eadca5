#pragma once

#include <map>
#include <string>
#include <vector>

namespace qm {

inline constexpr const char* strSoundButton1 = "button1.mp3";
inline constexpr const char* strSoundOpenWindow = "openwindow.mp3";
inline constexpr const char* strSoundCloseWindows = "closewindow.mp3";
inline constexpr const char* strSoundCoin = "coin.mp3";
inline constexpr const char* strSoundCoinScreen = "coinscreen.mp3";
inline constexpr const char* strSoundLotsCoins = "lotscoins.mp3";
inline constexpr const char* strSoundCorrect = "correct.mp3";
inline constexpr const char* strSoundError = "error.mp3";
inline constexpr const char* strSoundExtraWord = "extraword.mp3";
inline constexpr const char* strSoundLink = "link.mp3";
inline constexpr const char* strSoundShuffle = "shuffle.mp3";
inline constexpr const char* strSoundHint1 = "hint1.mp3";
inline constexpr const char* strSoundHint2 = "hint2.mp3";
inline constexpr const char* strSoundBomb = "bomb.mp3";
inline constexpr const char* strSoundGreat = "great.mp3";
inline constexpr const char* strSoundWelldone = "welldone.mp3";
inline constexpr const char* strSoundExcellent = "excellent.mp3";
inline constexpr const char* strSoundAmazing = "amazing.mp3";
inline constexpr const char* strSoundUnbelievable = "unbelievable.mp3";
inline constexpr const char* strSoundClear = "clear.mp3";
inline constexpr const char* strSoundLevelStart = "levelstart.mp3";
inline constexpr const char* strSoundMain = "main.mp3";
inline constexpr const char* strSoundCurtain = "curtain_1.mp3";
inline constexpr const char* strSoundDrone = "drone.mp3";
inline constexpr const char* strSoundCashAppear = "cashAppear.mp3";
inline constexpr const char* strSoundBalloonHit = "balloon_hit.mp3";
inline constexpr const char* strSoundBalloonExplosion = "balloonExplosion.mp3";
inline constexpr const char* strSoundBigwheel = "bigwheel.mp3";
inline constexpr const char* strSoundTigerRotation = "slot_rotation.mp3";
inline constexpr const char* strSoundTigerNum1 = "slot_num1.mp3";
inline constexpr const char* strSoundTigerNum2 = "slot_num2.mp3";
inline constexpr const char* strSoundTigerNum3 = "slot_num3.mp3";
inline constexpr const char* strSoundTigerJumpCoin = "gold_1.mp3";

/// The music files of each theme, by theme id. The ids run from 1 without a gap.
extern const std::map<int, std::vector<std::string>> tSoundGamingThemes;

/// Never empty: a theme without music of its own has the first theme's.
const std::vector<std::string>& getThemeMusicFiles(int themeId);

}  // namespace qm
