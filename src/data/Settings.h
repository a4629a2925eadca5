#pragma once

#include <string>

#include "base/Service.h"
#include "base/Value.h"
#include "data/AccountPaths.h"

namespace qm {

inline constexpr float ANIMATION_INTERVAL = 1.f / 60;
inline constexpr int SCREEN_FIT_SIZE_WIDTH = 768;
inline constexpr int SCREEN_FIT_SIZE_HEIGHT = 1366;

/// The start-up settings. A settings file may give any of them by name; they do not change during a run.
struct Settings : Service<Settings> {
    /// Takes the given settings over. Answers what is wrong with them, or the empty text.
    std::string apply(const Table& given);
    /// Fills every address that was not given, from the base address of the servers.
    void completeAddresses(const std::string& server, bool isIOS);

    std::string APPVersion = "0.01.00";
    bool SKIP_SPLASH = false;
    bool OPEN_ENCODE_DECODE_ON_MOBILE = true;
    bool OPEN_DISPLAY_STATS = false;
    bool OPEN_SCREEN_LOG = false;
    bool OPEN_CHEAT_BUTTON = false;
    bool OPEN_GM_TOOL = false;
    /// A label of the build, which only the developer panel shows.
    std::string DEF_VERSIONREGION;

    /// The device's screen in pixels; 0 takes the platform's usual one.
    int frameWidth = 0;
    int frameHeight = 0;

    // The game server.
    std::string netUrl;
    std::string logUrl;
    std::string ADSUrl;
    std::string CoinUrl;
    std::string removedAdsSwitchUrl;
    /// Followed by the theme id and ".zip".
    std::string themePackUrl;

    // Pages and links.
    std::string strAskUrl;
    std::string strFacebookUrl;
    std::string strAppEvaluateUrl;
    std::string strShareFbIos;
    std::string strShareFbAndroid;
    std::string priPolicyUrl;
    std::string servPolicyUrl;
    /// Followed by a Facebook id and "/picture?type=large".
    std::string facebookPictureUrl;
    std::string supportEmail = "support@quillmere.example";

    // The account backend. Developer controls show only where the two addresses differ.
    std::string accountBaseUrl;
    std::string releaseAccountBaseUrl;
    std::string withdrawalUrl = accountPath::kWithdrawals;
    std::string withdrawalRecord = accountPath::kWithdrawalRecords;

    /// Not a setting: whether the backend is the built-in sandbox, which pays nobody.
    bool backendIsSandbox = true;
};

inline const Settings& settings() { return Settings::getInstance(); }

}  // namespace qm
