#pragma once

#include <optional>
#include <string_view>

#include "host/HostTypes.h"

// The enumerations that all floors share. Those whose members are only ever sent or used as keys are texts.

namespace qm {

namespace kType {

enum class kMoment { kNone, kGame, kEnd };
enum class kMode { kNone, kNormal, kChallenge };
enum class kSmallChallenge {
    kNone,
    kStarChallenge,
    kTimeLimitedChallenge,
    kEndlessChallenge,
    kLetterLimitedChallenge,
    kRelationalChallenge
};
enum class kQuantum { kNone, kBase, kSpecial };
enum class kSession { kNone, kDebug, kSplash, kMain, kGaming, kCalendar, kShare, kExchange };

/// The hint, the target and the bomb; the values are also their slots in the HUD's guide.
enum class kTools { kRandom = 1, kPoint, kBomb };
/// Numbered apart from kTools. kDiamonds only marks the icon of a reward and is never saved.
enum class kFinance { kCoin = 11, kMoney, kStrength, kStar, kBrilliance, kDiamonds };

enum class PersonalItemType {
    soundBtnType = 1,
    musicBtnType,
    fbBtnType,
    lanBtnType,
    cashBtnType,
    privacyBtnType,
    termsBtnType,
    feedbBtnType,
    updateBtnType,
    lgBtnType
};

enum class kNetAct { getUid = 1, sycnData, getServerData, bindingFacebook, switchFacebook };

/// The chapter ids of the challenge tables.
namespace kChallengeDifficulty {
inline constexpr int level1 = 1, level2 = 2, level3 = 3, level4 = 4, level5 = 5;
}

namespace kState {
inline constexpr int kNone = 0;
namespace kLetter {
/// No tile is ever in kOperate, touched but not joined: the stroke joins the tile that it begins on at once.
inline constexpr int kIdle = 1, kOperate = 2, kConnect = 3, kCorrect = 4, kError = 5, kAppear = 6, kDisappear = 7,
                     kSpecial = 8;
}  // namespace kLetter
namespace kLine {
inline constexpr int kIdle = 1, kOperate = 2, kConnect = 3;
}
namespace kFacebookBinding {
inline constexpr int isBinding = 1;
}
}  // namespace kState

enum class kStateMachine { kNone, kLetterStateMachine, kLineStateMachine };

/// The keys of the ad configuration.
namespace kADSPosition {
inline constexpr char clearLevelNormal[] = "normalSection";
inline constexpr char clearLevelNormal4G[] = "normalSection4G";
inline constexpr char clearLevelNormalWIFI[] = "normalSectionWIFI";
inline constexpr char interstitialLevelThreshold[] = "normalSectionSwitch";
inline constexpr char clearLevelChallenge[] = "challengeSection";
inline constexpr char dailyBonusLevel[] = "signDay";
inline constexpr char searchWord[] = "searchWord";
inline constexpr char switchSound[] = "settingSound";
inline constexpr char switchMusic[] = "settingMusic";
inline constexpr char switchNotification[] = "settingNotify";
inline constexpr char selectLevel[] = "settingChapter";
inline constexpr char selectTheme[] = "themeCut";
inline constexpr char shuffleCount[] = "shuffle";
inline constexpr char rewardVideoOverLevel[] = "rewardVideoOverLevel";
inline constexpr char showBannerSection[] = "bannerSection";
inline constexpr char showBannerSection4G[] = "bannerSection4G";
inline constexpr char showBannerSectionWIFI[] = "bannerSectionWIFI";
inline constexpr char splashAds[] = "splashAds";
}  // namespace kADSPosition

namespace kEvent {
inline constexpr char kFinanceUpdate[] = "kFinanceUpdate";
inline constexpr char kUpdateLanguage[] = "kUpdateLanguage";
inline constexpr char kDownloadImageFinish[] = "kDownloadImageFinish";
inline constexpr char kFacebookLoginSuccess[] = "kFacebookLoginSuccess";
inline constexpr char kPersonFbUpdate[] = "kPersonFbUpdate";
inline constexpr char kUpdateSheild[] = "kUpdateSheild";
inline constexpr char kShareRewardComplete[] = "kShareRewardComplete";
inline constexpr char kEventUpdate[] = "kEventUpdate";
inline constexpr char kEventUpdateFinish[] = "kEventUpdateFinish";
}  // namespace kEvent

/// The heads of log records.
namespace kProtoHead {
inline constexpr char Start[] = "Start";
inline constexpr char Reg[] = "Reg";
inline constexpr char Login[] = "Login";
inline constexpr char StartSection[] = "StartSection";
inline constexpr char EndSection[] = "EndSection";
inline constexpr char AddCoin[] = "AddCoin";
inline constexpr char CostCoin[] = "CostCoin";
inline constexpr char Hint[] = "Hint";
inline constexpr char ExtraWord[] = "ExtraWord";
inline constexpr char OpenShop[] = "OpenShop";
inline constexpr char BuyTheme[] = "BuyTheme";
inline constexpr char SelectTheme[] = "SelectTheme";
inline constexpr char Evaluate[] = "Evaluate";
inline constexpr char ClickNotify[] = "ClickNotify";
inline constexpr char AdVideo[] = "AdVideo";
inline constexpr char AdInsertShow[] = "AdInsertShow";
}  // namespace kProtoHead

namespace kGetGoldType {
inline constexpr char overLevel[] = "overLevel";
inline constexpr char extraword[] = "extraword";
inline constexpr char spin[] = "spin";
}  // namespace kGetGoldType

namespace kCostCoinType {
inline constexpr char hint[] = "hint";
inline constexpr char buyTheme[] = "buyTheme";
}  // namespace kCostCoinType

}  // namespace kType

/// "coin", "UserMoney" and so on: the save key of a balance, and the kind's name in tables.
const char* nameOf(kType::kFinance kind);
std::optional<kType::kFinance> financeNamed(std::string_view name);

enum class ErrorType { NoNet, UserLoginError };

namespace kFrontBackEvent {
inline constexpr char front_event[] = "front_event";
}

namespace kReward {
inline constexpr char cash_reward[] = "cash_reward";
}

namespace kGainCoinType {
inline constexpr char inapp[] = "inapp";
}

namespace kGainMoneyType {
inline constexpr char cash_reward[] = "cash_reward";
inline constexpr char drone[] = "drone";
inline constexpr char share_friend[] = "share_friend";
}  // namespace kGainMoneyType

namespace kGainBrillianceType {
inline constexpr char well_done[] = "well_done";
inline constexpr char amazing[] = "amazing";
inline constexpr char excellent[] = "excellent";
inline constexpr char pass_level[] = "pass_level";
}  // namespace kGainBrillianceType

/// The kinds of rewarded video.
namespace krvType {
inline constexpr char coin[] = "coin";
inline constexpr char energy_buy[] = "energy_buy";
inline constexpr char drone[] = "drone";
inline constexpr char hint[] = "hint";
inline constexpr char cash_reward[] = "cash_reward";
}  // namespace krvType

/// The numbers of the shop catalogue's entries.
namespace kGameShopType {
namespace kPackage {
inline constexpr int BIG_BUNDLE = 1, SUPER_BUNDLE = 2, HUGE_BUNDLE = 3, ULTIMATE_BUNDLE = 4;
}
namespace kCoin {
inline constexpr int COIN_TYPE1 = 1, COIN_TYPE2 = 2, COIN_TYPE3 = 3, COIN_TYPE4 = 4, COIN_TYPE5 = 5, COIN_TYPE6 = 6;
}
}  // namespace kGameShopType

}  // namespace qm
