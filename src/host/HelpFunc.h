#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Value.h"
#include "host/HostTypes.h"
#include "host/Platform.h"

namespace qm::cst {

/// Whether the key behind encode() and decode() can be relied on.
enum class SaveKeyState {
    kReady,        ///< The install's key was read.
    kCreated,      ///< There was none, so a save that exists already cannot be read with the new one.
    kReplaced,     ///< It was damaged, and was set aside for a new one; likewise.
    kUnavailable,  ///< It could be neither read nor stored. Leave the save alone: the key in use dies with the run.
};

/// The bridge to the host application: its store, advertising, analytics, accounts and device.
///
/// Every call returns at once. Long work is started by one call, and its outcome is polled by another. Structured
/// values cross as JSON text, and a configuration that the host lacks is an empty text. The return to the foreground
/// is announced by Director::enteredForeground.
class HelpFunc : public Service<HelpFunc> {
public:
    virtual ~HelpFunc() = default;

    // Device

    virtual Platform getTargetPlatform() const = 0;
    virtual DeviceLanguage getCurrentLanguage() const = 0;
    virtual kType::kNetWorkType getNetWorkTypeContent() const = 0;
    /// JSON {country, device_id}, or empty when the host knows nothing of the device.
    virtual std::string getDeviceID() const = 0;
    virtual std::string getAppVersion() const = 0;
    /// 1 on an iPhone with a notch.
    virtual int checkIsIphoneX() const = 0;
    /// Whether the code tree of a 64-bit iOS build is in use.
    virtual bool is64BitCodeTree() const = 0;
    /// Makes the writable download folder if need be. The path ends in "/".
    virtual std::string createDownloadDir() = 0;
    /// The bearing of (x, y) seen from (fromX, fromY): degrees clockwise from straight up, -180 to 180.
    static float gAngleAnalyseForRotation(float x, float y, float fromX, float fromY);

    // Save encoding

    /// Switches the encoding on or off; off, both calls pass their text through. Call it before the first read.
    virtual void initEncodeDecodeOnMobile(bool enabled) = 0;
    virtual SaveKeyState getSaveKeyState() const = 0;
    /// The same text gives the same printable result in every run of this install.
    virtual std::string encode(std::string_view text) const = 0;
    /// Nothing for a text that was altered or made with another key.
    virtual std::optional<std::string> decode(std::string_view encoded) const = 0;

    // Leaving the game for a moment

    /// True while a sheet of the host's covers the game. The back key and shakes are then not the game's to act on.
    virtual bool isCoveringGame() const = 0;
    /// Opens an http or https address in the browser; anything else is refused.
    virtual void openURL(const std::string& address) = 0;
    /// The mail composer, addressed to support.
    virtual void openEmail() = 0;
    /// The game's page in the store.
    virtual void openStore() = 0;
    /// The system's own rating prompt.
    virtual void gotoScore() = 0;
    /// 1 once the player has rated the game there.
    virtual int getScoredStatus() const = 0;
    /// Asks the player whether to quit, and quits if so.
    virtual void trackShowExitDialog() = 0;

    // Store

    /// 1: the bundle shop page. -1: no purchases are credited. Anything else: the coin-pack dialog.
    virtual int getIsInshop() const = 0;
    /// The store's own price text, or empty.
    virtual std::string getPrice(const std::string& product) const = 0;
    /// In a later frame the purchase state becomes TYPE_BUY_SUC or TYPE_BUY_FAILURE.
    virtual void purchase(const std::string& product) = 0;
    virtual ShopType getPurchaseState() const = 0;
    virtual void setPurchaseState(ShopType state) = 0;
    /// The product of the purchase that succeeded.
    virtual std::string getPurchaseSKU() const = 0;
    /// The older payment call, which leaves the purchase state alone and tells its outcome once.
    virtual void pay(const std::string& product, std::function<void(bool paid)> onSettled) = 0;

    // Rewarded video. There are two channels, 0 and 1, and one result for the whole game.

    virtual void LoadRewardVideo() = 0;
    virtual void checkADVideoIsLoaded() = 0;
    virtual bool rewardVideoDidLoad() const = 0;
    /// 1 when that channel has a video ready, else 0.
    virtual int getRewardVideoLoadOK(int channel) const = 0;
    /// Clears the result, then plays a video if one is ready.
    virtual void showRewardVideo(int channel) = 0;
    /// Stays until the next showRewardVideo.
    virtual VideoResult getRewardVideoResult() const = 0;
    /// How often showRewardVideo was called, which tells whose video the result belongs to.
    virtual int getRewardVideoSerial() const = 0;
    virtual bool isShowingRewardAd() const = 0;

    // Interstitials and the banner

    virtual void setAdInterActived(bool allowed) = 0;
    virtual void showAdsByID(int channel) = 0;
    /// The timed interstitial.
    virtual void showADInter() = 0;
    /// 1 when an interstitial has just been shown.
    virtual int getInterVideoResult() const = 0;
    virtual void setInterVideoResult(int result) = 0;
    /// The lowest level number that gets the banner.
    virtual int getBannerLevel() const = 0;
    virtual void showADBanner() = 0;
    virtual void hideADBanner() = 0;

    // Offer wall, lucky card and other rewards of the host's

    virtual bool integralwallDidLoad() const = 0;
    virtual void showIntegralwall(const std::string& userId) = 0;
    /// Coins earned on the offer wall. Each amount is handed out once.
    virtual int getIntegralwallAddCoins() = 0;
    /// A pending reward, or 0.
    virtual int getRewardCoin() const = 0;
    virtual double getRewardMoney() const = 0;
    virtual void showLuackCard() = 0;
    /// Called with the seconds until the next lucky card. Each of these three replaces the callback set before.
    virtual void setBoxTimeFun(std::function<void(int seconds)> callback) = 0;
    /// Called with a lucky card's prize: JSON {coin, money, energy, bomb, directionalCues, commonCues}.
    virtual void setBoxRewardFun(std::function<void(const std::string& json)> callback) = 0;
    /// Called when the host wants to be told setClientMoneyPass.
    virtual void setClientMoneyPassFun(std::function<void()> callback) = 0;
    virtual void setClientMoneyPass(const std::string& json) = 0;

    // Facebook

    virtual void loginFacebook() = 0;
    virtual FacebookLoginResult getFacebookLoginResult() const = 0;
    /// JSON {openid, token, pl_name, token_for_business} after a login. It holds a secret: never log it.
    virtual std::string getFacebookID() const = 0;
    /// Opens the share sheet. The link may be empty.
    virtual void shareFacebook(const std::string& text, const std::string& link) = 0;

    // Notifications

    /// Whether the system allows the game's notifications.
    virtual bool getNotificationOpen() const = 0;
    /// The system's settings page, where they are allowed.
    virtual void gotoTheSetting() = 0;
    virtual void switchNotification(bool on) = 0;
    virtual void switchLittleCashNotification(bool on) = 0;
    /// The notification that opened the game; "0" for none.
    virtual std::string getNotificationId() const = 0;

    // Attribution of the install

    /// -1 while unknown, 0 organic, 1 not organic.
    virtual int getLoadingResultOK() const = 0;
    virtual std::string getAppsflyerAdset() const = 0;
    /// The invitation that the game was installed with.
    virtual std::optional<std::string> getInviteFriendsCode() const = 0;

    // Remote configuration, as JSON texts

    virtual std::string getAdConfig() const = 0;
    /// The draw of the chapter-end reward.
    virtual std::string getRewardConfig() const = 0;
    /// The draw of the cash box.
    virtual std::string getLevelNum() const = 0;
    virtual std::string getLevelCoinReward() const = 0;
    virtual std::string getMoneyLimit() const = 0;
    /// The tiers of the invitation money.
    virtual std::string getTaskConfig() const = 0;
    virtual std::string getLevelType() const = 0;
    virtual std::string getLevelShowIos() const = 0;
    /// The drone's prize weights.
    virtual std::string getTreasureBonus() const = 0;

    // Remote configuration, as numbers

    /// Cash boxes a day.
    virtual int getbox_limit() const = 0;
    /// 0 switches the cash box off.
    virtual int getbox_show_android() const = 0;
    virtual int getbox_show_ios() const = 0;
    /// Minutes for which the drone stays away, and the errors that call it; 0 leaves the game's own figure.
    virtual double getTreasureTime() const = 0;
    virtual int getTreasureCount() const = 0;
    /// 1 offers the $1 cash-out, from the level that the second call names.
    virtual int getLittleCash() const = 0;
    virtual int getLittleCashLevel() const = 0;
    /// 1 switches on the English tables for new players.
    virtual int getQuestionBank() const = 0;
    virtual int getQuestionThreeOne() const = 0;

    // What the host is told of the account

    /// The login reply as it came.
    virtual void sendUserInfo(const std::string& json) = 0;
    virtual void setServerShield(int shield) = 0;
    virtual void setTotalCoin(double coins) = 0;
    virtual void setTotalMoney(double money) = 0;
    /// JSON {gold, money, energy, isinit}.
    virtual void synUserRes(const std::string& json) = 0;

    // Analytics. host/Analytics.h has shorthands for the usual events.

    virtual void trackEventCust(std::string_view channel, std::string_view event, std::string_view value,
                                double count) = 0;
    /// The user properties that go with later events.
    virtual void receiveCommonTGAData(const std::string& json) = 0;
    virtual void levelBegin(const std::string& sectionId) = 0;
    virtual void levelFinish(const std::string& sectionId) = 0;
    virtual void trackSection(int sectionId) = 0;
    virtual void trackSectionTime(int sectionId, double seconds) = 0;
    virtual void trackExtraWord(int sectionId, int count) = 0;
    /// `subject` is a section id or a name.
    virtual void trackCoin(const Value& subject, double value) = 0;
    virtual void trackCoinCost(int sectionId, int coins) = 0;
    virtual void trackShopOpen(const std::string& openWay) = 0;
};

}  // namespace qm::cst

namespace qm {

inline cst::HelpFunc& host() { return cst::HelpFunc::getInstance(); }

inline std::string createDownloadDir() { return host().createDownloadDir(); }

}  // namespace qm
