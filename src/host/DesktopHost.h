/*
 * Implements the host interface with state kept in memory and a few files in the data folder. A
 * query usually returns the answer fixed under its own name, else a member's state or a constant;
 * an action is emitted on `called`, and some also open a sheet whose settlement changes the state.
 * Callers therefore start an action and then poll its query, as with the Facebook login and its
 * result. The order of the members matters, since several need a path from the options while they
 * are built.
 */
#pragma once

#include "base/Signal.h"
#include "host/HelpFunc.h"
#include "host/desktop/Countdown.h"
#include "host/desktop/HostAnswers.h"
#include "host/desktop/SaveCipher.h"
#include "host/desktop/StandInSheets.h"

namespace qm {

// Taken once, at construction; later changes to the answers go through DesktopHost::setAnswer.
struct HostOptions {
    Platform platform = Platform::kAndroid;
    // Also picks the country reported with the device id: FR for French, DE for German, US for the
    // rest.
    DeviceLanguage language = DeviceLanguage::kEnglish;
    /// Holds the save key and the device's id. Made owner-only if it is missing.
    std::string dataFolder;
    std::string appVersion = "0.01.00";
    /// Answers by call name. Check a table from outside with HostAnswers::findError first.
    Table answers;
    /// A driven host settles its sheets unseen, and never launches a browser.
    bool driven = false;
};

/// The host on a desktop. It has no store, advertiser or social network, so a small sheet stands in for each; no
/// money moves and analytics go nowhere. docs/host.md lists what it answers.
///
/// Construct it after the Clock and the Director, and before whatever polls it each frame.
class DesktopHost final : public cst::HelpFunc {
public:
    // Applies `options.answers` one by one through setAnswer, so an answer that is refused is
    // logged and skipped while the others still count.
    explicit DesktopHost(HostOptions options);

    /// Fixes what a query answers, or how a sheet ends; nil restores the default. Gives the reason if it refuses.
    std::optional<std::string> setAnswer(const std::string& name, const Value& value);

    /// Every call that is not a query, with the list of its arguments. Secrets are left out.
    Signal<const std::string&, const Table&> called;

    // Platform and language come from the options alone; an answer does not change them.
    Platform getTargetPlatform() const override { return _tOptions.platform; }
    DeviceLanguage getCurrentLanguage() const override { return _tOptions.language; }
    kType::kNetWorkType getNetWorkTypeContent() const override;
    std::string getDeviceID() const override;
    std::string getAppVersion() const override { return text("getAppVersion", _tOptions.appVersion); }
    int checkIsIphoneX() const override { return number("checkIsIphoneX", 0); }
    bool is64BitCodeTree() const override { return _tAnswers["is64BitCodeTree"].asBool(); }
    std::string createDownloadDir() override;

    void initEncodeDecodeOnMobile(bool enabled) override;
    // Tells of the key alone: it does not depend on whether encoding is switched on.
    cst::SaveKeyState getSaveKeyState() const override { return _tCipher.getKeyState(); }
    std::string encode(std::string_view plain) const override;
    std::optional<std::string> decode(std::string_view encoded) const override;

    bool isCoveringGame() const override { return _tSheets.isCovering(); }
    void openURL(const std::string& address) override;
    // The player's choice on such a sheet has no effect, as showNotice passes no callback.
    void openEmail() override { showNotice("openEmail", SheetKind::kMail); }
    void openStore() override { showNotice("openStore", SheetKind::kStorePage); }
    // Only reported: getScoredStatus keeps giving 0 until an answer is set for it.
    void gotoScore() override { report("gotoScore"); }
    int getScoredStatus() const override { return number("getScoredStatus", 0); }
    void trackShowExitDialog() override;

    int getIsInshop() const override { return number("getIsInshop", 1); }
    std::string getPrice(const std::string& product) const override;
    void purchase(const std::string& product) override;
    // The state kept by the host, unless an answer fixes it; while one does, changes to
    // _kPurchaseState do not show here.
    ShopType getPurchaseState() const override { return _tAnswers["getPurchaseState"].asEnum(_kPurchaseState); }
    void setPurchaseState(ShopType state) override;
    std::string getPurchaseSKU() const override { return text("getPurchaseSKU", _strPaidProduct); }
    void pay(const std::string& product, std::function<void(bool)> onSettled) override;

    // Starts no loading; whether a video is ready is what rewardVideoDidLoad says.
    void LoadRewardVideo() override { report("LoadRewardVideo"); }
    void checkADVideoIsLoaded() override { report("checkADVideoIsLoaded"); }
    bool rewardVideoDidLoad() const override;
    // The channel is ignored, and the bool turns into 1 or 0.
    int getRewardVideoLoadOK(int) const override { return number("getRewardVideoLoadOK", rewardVideoDidLoad()); }
    void showRewardVideo(int channel) override;
    VideoResult getRewardVideoResult() const override;
    // Read straight from the member; answers do not reach it.
    int getRewardVideoSerial() const override { return _nVideoSerial; }
    bool isShowingRewardAd() const override;

    void setAdInterActived(bool allowed) override;
    void showAdsByID(int channel) override;
    void showADInter() override;
    int getInterVideoResult() const override { return number("getInterVideoResult", _nInterstitialResult); }
    void setInterVideoResult(int result) override;
    int getBannerLevel() const override;
    void showADBanner() override;
    void hideADBanner() override;

    bool integralwallDidLoad() const override;
    void showIntegralwall(const std::string& userId) override;
    int getIntegralwallAddCoins() override;
    int getRewardCoin() const override { return number("getRewardCoin", 0); }
    double getRewardMoney() const override { return _tAnswers["getRewardMoney"].asNumber(); }
    void showLuackCard() override;
    void setBoxTimeFun(std::function<void(int)> callback) override;
    void setBoxRewardFun(std::function<void(const std::string&)> callback) override;
    void setClientMoneyPassFun(std::function<void()> callback) override;
    void setClientMoneyPass(const std::string& json) override { report("setClientMoneyPass", {json}); }

    void loginFacebook() override;
    FacebookLoginResult getFacebookLoginResult() const override;
    // Without an answer this is empty until a login is accepted, then a JSON text with the
    // account's ids and name.
    std::string getFacebookID() const override { return text("getFacebookID", _strFacebookIdentity); }
    void shareFacebook(const std::string& message, const std::string& link) override;

    // switchNotification does not change this; only an answer does.
    bool getNotificationOpen() const override { return _tAnswers["getNotificationOpen"].asBool(true); }
    void gotoTheSetting() override { showNotice("gotoTheSetting", SheetKind::kSystemSettings); }
    void switchNotification(bool on) override { report("switchNotification", {on}); }
    void switchLittleCashNotification(bool on) override { report("switchLittleCashNotification", {on}); }
    std::string getNotificationId() const override { return text("getNotificationId", "0"); }

    int getLoadingResultOK() const override { return number("getLoadingResultOK", 0); }
    std::string getAppsflyerAdset() const override { return text("getAppsflyerAdset"); }
    std::optional<std::string> getInviteFriendsCode() const override;

    std::string getAdConfig() const override { return text("getAdConfig"); }
    std::string getRewardConfig() const override { return text("getRewardConfig"); }
    // Despite its name this carries the cash box's prize table: getCashRewardConfig reads it as an
    // object of Rewards and data.
    std::string getLevelNum() const override { return text("getLevelNum"); }
    std::string getLevelCoinReward() const override { return text("getLevelCoinReward"); }
    std::string getMoneyLimit() const override { return text("getMoneyLimit"); }
    std::string getTaskConfig() const override { return text("getTaskConfig"); }
    std::string getLevelType() const override { return text("getLevelType"); }
    std::string getLevelShowIos() const override { return text("getLevelShowIos"); }
    std::string getTreasureBonus() const override { return text("getTreasureBonus"); }

    // The gate compares with >, so at a limit of 10 a day's count of 10 still passes and 11 is
    // refused.
    int getbox_limit() const override { return number("getbox_limit", 10); }
    // 0 turns cash boxes off on Android; any other number leaves them on.
    int getbox_show_android() const override { return number("getbox_show_android", 1); }
    int getbox_show_ios() const override { return number("getbox_show_ios", 1); }
    double getTreasureTime() const override { return _tAnswers["getTreasureTime"].asNumber(); }
    int getTreasureCount() const override { return number("getTreasureCount", 0); }
    int getLittleCash() const override { return number("getLittleCash", 1); }
    int getLittleCashLevel() const override { return number("getLittleCashLevel", 200); }
    int getQuestionBank() const override { return number("getQuestionBank", 0); }
    int getQuestionThreeOne() const override { return number("getQuestionThreeOne", 0); }

    // Reports the call without its text, one of the secrets that `called` leaves out.
    void sendUserInfo(const std::string&) override { report("sendUserInfo"); }
    void setServerShield(int shield) override { report("setServerShield", {shield}); }
    void setTotalCoin(double coins) override { report("setTotalCoin", {coins}); }
    void setTotalMoney(double money) override { report("setTotalMoney", {money}); }
    void synUserRes(const std::string& json) override { report("synUserRes", {json}); }

    // The shorthands of host/Analytics.h end here. The channel, such as "AFB", is the first
    // argument in the list, so a listener must look there to tell them apart.
    void trackEventCust(std::string_view channel, std::string_view event, std::string_view value,
                        double count) override {
        report("trackEventCust", {channel, event, value, count});
    }
    void receiveCommonTGAData(const std::string& json) override { report("receiveCommonTGAData", {json}); }
    void levelBegin(const std::string& sectionId) override { report("levelBegin", {sectionId}); }
    void levelFinish(const std::string& sectionId) override { report("levelFinish", {sectionId}); }
    void trackSection(int sectionId) override { report("trackSection", {sectionId}); }
    void trackSectionTime(int sectionId, double seconds) override { report("trackSectionTime", {sectionId, seconds}); }
    void trackExtraWord(int sectionId, int count) override { report("trackExtraWord", {sectionId, count}); }
    void trackCoin(const Value& subject, double value) override { report("trackCoin", {subject, value}); }
    void trackCoinCost(int sectionId, int coins) override { report("trackCoinCost", {sectionId, coins}); }
    void trackShopOpen(const std::string& openWay) override { report("trackShopOpen", {openWay}); }

private:
    /// Seconds between two lucky cards, or two offers.
    static constexpr int kGiftInterval = 4 * 60 * 60;

    // `call` must be the query's own name, as setAnswer files answers under it; a misspelt one
    // would quietly give `usual` whatever was set.
    int number(std::string_view call, int usual) const { return _tAnswers[call].asInt(usual); }
    std::string text(std::string_view call, std::string_view usual = {}) const { return _tAnswers[call].asText(usual); }
    void report(const std::string& call, std::initializer_list<Value> arguments = {}) const;
    std::string pathOf(std::string_view name) const;

    void update(float dt);
    /// Opens a sheet, or settles it unseen as the answers say.
    void openSheet(SheetKind kind, std::string detail = {}, std::function<void(bool accepted)> onSettled = {});
    void showNotice(const std::string& call, SheetKind kind);
    void showInterstitial();
    bool hasVideoSupply() const;
    void settleLuckyCard(bool taken);

    // Must stay ahead of the members below. They are built in the order they are declared, and
    // pathOf reads the data folder from here for _tCipher, _strDeviceId and both countdowns;
    // declared later, the options would be read before they exist.
    HostOptions _tOptions;
    HostAnswers _tAnswers;
    SaveCipher _tCipher;
    StandInSheets _tSheets;
    std::string _strDeviceId;
    // On from the start, so texts are encoded unless initEncodeDecodeOnMobile switches it off.
    bool _bEncoding = true;

    ShopType _kPurchaseState = ShopType::TYPE_NONE;
    std::string _strPaidProduct;

    VideoResult _kVideoResult = VideoResult::kUndecided;
    int _nVideoSerial = 0;
    // Counts down to 0 in update and stops there; an accepted "video" answer resets it.
    float _fVideoReloadLeft = 0;
    bool _bInterstitialsAllowed = true;
    int _nInterstitialResult = 0;
    // The wish alone: the banner shows only while the "drawAds" answer is true as well.
    bool _bBannerWanted = false;

    int _nOfferWallCoins = 0;
    // Each wait has a file of its own, so the offers and the lucky cards do not delay one another;
    // the interval comes to 4 * 60 * 60 = 14400 seconds.
    Countdown _tNextOffer{pathOf("offer-wall.time"), kGiftInterval};
    Countdown _tNextLuckyCard{pathOf("lucky-card.time"), kGiftInterval};
    std::function<void(int)> _funcBoxTime;
    std::function<void(const std::string&)> _funcBoxReward;
    std::function<void()> _funcMoneyPass;

    // Back to pending at the start of each login, so a poll does not mistake the previous outcome
    // for the new one.
    FacebookLoginResult _kFacebookResult = FacebookLoginResult::kPending;
    // Not cleared when a later login is refused, so text here does not prove that the last login
    // succeeded; _kFacebookResult tells that.
    std::string _strFacebookIdentity;
};

/// Whether an address is safe to hand to the browser: http or https, with a host and no blanks or control characters.
bool isWebAddress(std::string_view address);

}  // namespace qm
