/*
 * Runs what both settings dialogs share: initView copies the saved state into the widgets,
 * initContrl wires them, and update watches for answers that come from outside. Two flags drive
 * that watch: _checkUserSetting while the system still refuses notifications, and _pCheckBinding
 * while a Facebook login is awaited. The results go into SaveManager, and the Facebook text is
 * drawn again from there on each update. Subclasses take part through themeButtonFrames,
 * onButtonThemeClicked and showFacebookState.
 */
#include "screens/settings/SettingPanel.h"

#include "data/Settings.h"
#include "flow/Curtain.h"
#include "flow/SceneManager.h"
#include "flow/ads/AdPolicy.h"
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"
#include "player/user/FacebookAccount.h"
#include "screens/common/AudioSwitches.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"
#include "ui/ThemeStyle.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

// The saved id that means nobody is logged in. Logging out writes it back, so hasFid must compare
// with this and not with an empty string.
constexpr char kNoFid[] = "0";
constexpr Color kPressedFlag{80, 80, 80};

bool hasFid() { return SaveManager::getInstance()._strFid != kNoFid; }

void showAlert(const Args& args) {
    UIManager::getInstance().showDialogByName("AlertDialog", kZorder::kNoticeLayer, args);
}

void onButtonFaceBookLogOutClicked() {
    // The id is reset only from the alert's callback. No redraw is needed there, because the next
    // update shows the logged-out state.
    showAlert({{"content", lang("LANG_EXIT_FB_CONFIRM")},
               {"okCallBack", Callback([] { SaveManager::getInstance().saveFID(kNoFid); })}});
}

void onButtonRateUsClicked() {
    host().openURL(settings().strAskUrl);
    playSound(strSoundButton1);
}

void onButtonPrivacyClicked() { UIManager::getInstance().showDialogByName("PrivacyInfoDialog"); }

// The checks go from no answer to an offer: nothing on iOS, an error without a network, a notice
// when no newer version is known, and otherwise an alert whose callback opens the store address.
void onTextVersionClicked() {
    if (isIOSMobilePlatform()) return;
    if (host().getNetWorkTypeContent() == kType::kNetWorkType::noNet)
        return showAlert({{"content", lang("LANG_NET_ERROR")}, {"singleButton", true}});
    if (!SaveManager::getInstance()._bHasNewVersion)
        return showAlert({{"content", lang("LANG_ALREADY_NEW_VERSION")}, {"singleButton", true}});
    showAlert({{"content", lang("LANG_NEW_VERSION_UPDATE")},
               {"buttonTitleText", lang("LANG_UPDATE")},
               {"cancelButtonTitleText", lang("LANG_LATER")},
               {"okCallBack", Callback([] { host().openURL(settings().strAppEvaluateUrl); })}});
}

}  // namespace

void SettingPanel::initView(const Args&) {
    const SaveManager& save = SaveManager::getInstance();
    csb()._pVersion->setTitleText(lang("LANG_VERSION") + settings().APPVersion);
    csb()._pCheckBoxSound->setSelected(save._strSoundSwitch);
    csb()._pCheckBoxMusic->setSelected(save._strMusicSwitch);
    csb()._pCheckBoxNotification->setSelected(save._strNotificationSwitch);
    csb()._pButtonPrivacy->setVisible(save._strLanguageLibTypeFlag == "EN");
    csb()._pTextFacebook->setOutsideText(true);
    // This call is virtual, so a subclass can set its own buttons from the first frame on.
    showFacebookState(hasFid());
    refreshThemeButtonInfo();
}

void SettingPanel::initContrl(const Args&) {
    wireCloseButton(*this, *csb().find<Widget>("Button_close"));
    csb()._pCheckBoxSound->onChanged(switchSound);
    csb()._pCheckBoxMusic->onChanged(switchMusic);
    csb()._pCheckBoxNotification->onChanged([this](bool ticked) { onNotificationSwitchEvent(ticked); });
    csb()._pButtonTheme->addTouchEventListener([this](TouchPhase phase) {
        // The flag is a node of its own on the button, so it is darkened by hand to match the
        // pressed frame. Moves are skipped to keep it dark during a drag, and every phase other
        // than kBegan and kMoved turns it white again.
        if (phase != TouchPhase::kMoved)
            csb()._pThemeFlag->setColor(phase == TouchPhase::kBegan ? kPressedFlag : kWhite);
    });
    csb()._pButtonTheme->onClick([this] { onButtonThemeClicked(); });
    csb()._pButtonLogin->onClick([this] { onButtonFaceBookLogInClicked(); });
    csb()._pButtonLogout->onClick(onButtonFaceBookLogOutClicked);
    csb()._pButtonHome->onClick([this] { onButtonHomeClicked(); });
    csb().find<Widget>("Button_rate_us")->onClick(onButtonRateUsClicked);
    csb()._pButtonPrivacy->onClick(onButtonPrivacyClicked);
    csb()._pVersion->onClick(onTextVersionClicked);
    playSound(strSoundOpenWindow);
}

void SettingPanel::update(float) {
    // The player may grant the permission outside the game, so it is asked for again on each
    // update until it is there or stopCheckingUserSetting ends the wait.
    if (_checkUserSetting && host().getNotificationOpen()) setNotificationOpen();
    if (_pCheckBinding && !hasFid()) pollFacebookLogin();
    showFacebookState(hasFid());
}

void SettingPanel::refreshThemeButtonInfo() {
    const SaveManager& save = SaveManager::getInstance();
    // Theme 0 has no row looked up in the table: the text is set, and the button keeps the frames
    // it has.
    if (save._nCurThemeID == 0) return csb()._pTextThemes->setString("Recommendation");

    const ThemeInfo& theme = TableThemesInfo::get(save._nCurThemeID);
    const ButtonFrames frames = themeButtonFrames(theme);
    csb()._pButtonTheme->loadTexture(frames.normal);
    csb()._pButtonTheme->loadTexturePressed(frames.pressed);
    csb()._pTextThemes->setString(theme.Name[save._strLanguageLibTypeFlag]);
    applyThemeStyle(*csb()._pTextThemes, theme.SelectItemFontInfo);
}

void SettingPanel::onButtonThemeClicked() {
    UIManager::getInstance().showDialogByName("ThemeSelectDialog");
    showInterADS(kType::kADSPosition::selectTheme);
}

// Reached from a tick that the system allows at once and from the wait in update. Clearing the
// flag first makes the wait end after one success.
void SettingPanel::setNotificationOpen() {
    _checkUserSetting = false;
    csb()._pCheckBoxNotification->setSelected(true);
    SaveManager::getInstance().notificationSwitch(true);
    host().switchNotification(true);
}

void SettingPanel::onNotificationSwitchEvent(bool ticked) {
    if (!ticked) {
        SaveManager::getInstance().notificationSwitch(false);
        host().switchNotification(false);
    } else if (host().getNotificationOpen()) {
        setNotificationOpen();
    } else {
        // The tick is taken back because the system refuses so far. The box is ticked again by
        // setNotificationOpen, once update sees the permission.
        csb()._pCheckBoxNotification->setSelected(false);
        _checkUserSetting = true;
        UIManager::getInstance().showDialogByName("NotificationReminderDialog2");
    }
    showInterADS(kType::kADSPosition::switchNotification);
    playSound(strSoundButton1);
}

void SettingPanel::onButtonFaceBookLogInClicked() {
    _pCheckBinding = true;
    host().loginFacebook();
}

void SettingPanel::pollFacebookLogin() {
    const FacebookLoginResult result = host().getFacebookLoginResult();
    // Results up to kPending keep the wait going. Any later one ends it, and only kSuccess goes on
    // to save an id, so after a failure the player has to tap login again.
    if (result <= FacebookLoginResult::kPending) return;
    _pCheckBinding = false;
    if (result != FacebookLoginResult::kSuccess) return;
    // What is saved here goes into every log record, so it must be the id alone and never the token.
    if (const std::string id = getFacebookOpenID(); !id.empty()) SaveManager::getInstance().saveFID(id);
}

void SettingPanel::showFacebookState(bool loggedIn) {
    csb()._pTextFacebook->setString(loggedIn ? SaveManager::getInstance()._strFid : lang("LANG_SETTING_FB_STATUS"));
}

void SettingPanel::onButtonHomeClicked() {
    // Touches are turned off at once, so that a second tap while the curtain closes can't start
    // the change of session twice.
    csb()._pButtonHome->setTouchEnabled(false);
    // The main session takes every screen down, this one included.
    closeCurtain([] { SceneManager::getInstance().gotoSession(kType::kSession::kMain); });
    playSound(strSoundCloseWindows);
}

}  // namespace qm
