#pragma once

#include "engine/widgets/CheckBox.h"
#include "ui/Dialog.h"

namespace qm {

struct ThemeInfo;

/// The widgets that both settings dialogs have.
struct SettingPanelCsb : Csb {
    CheckBox* _pCheckBoxSound = find<CheckBox>("CheckBox_sound");
    CheckBox* _pCheckBoxMusic = find<CheckBox>("CheckBox_music");
    CheckBox* _pCheckBoxNotification = find<CheckBox>("CheckBox_notification");
    Text* _pTextFacebook = find<Text>("Text_facebook");
    Button* _pButtonLogin = find<Button>("Button_login");
    Button* _pButtonLogout = find<Button>("Button_logout");
    Button* _pButtonHome = find<Button>("Button_home");
    Button* _pButtonPrivacy = find<Button>("Button_ys");
    Button* _pButtonTheme = find<Button>("Button_theme");
    SceneNode* _pThemeFlag = find("Button_theme/flag");
    Text* _pTextThemes = find<Text>("Text_Themes");
    Button* _pVersion = find<Button>("version");
};

/// All that the settings dialogs of a normal level and of a challenge have in common.
class SettingPanel : public WithCsb<Dialog, SettingPanelCsb> {
public:
    void update(float dt) override;

    /// Gives up waiting for the system to allow notifications.
    void stopCheckingUserSetting() { _checkUserSetting = false; }

protected:
    using WithCsb::WithCsb;

    struct ButtonFrames {
        std::string normal;
        std::string pressed;
    };

    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    virtual ButtonFrames themeButtonFrames(const ThemeInfo& theme) const = 0;
    virtual void onButtonThemeClicked();
    virtual void showFacebookState(bool loggedIn);

private:
    void refreshThemeButtonInfo();
    void setNotificationOpen();
    void onButtonFaceBookLogInClicked();
    void pollFacebookLogin();

    void onNotificationSwitchEvent(bool ticked);
    void onButtonHomeClicked();

    /// The player asked for notifications that the system does not allow yet.
    bool _checkUserSetting = false;
    /// A Facebook login is awaited.
    bool _pCheckBinding = false;
};

}  // namespace qm
