#pragma once

#include "screens/settings/SettingPanel.h"

namespace qm {

/// The settings of a normal level, which also lead to the language choice and the tutorial.
class SettingDialog2 : public SettingPanel {
public:
    SettingDialog2() : SettingPanel("SettingDialog2") {}

private:
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;
    ButtonFrames themeButtonFrames(const ThemeInfo& theme) const override;
    void onButtonThemeClicked() override;
};

/// The settings of a challenge level.
class SettingDialog3 : public SettingPanel {
public:
    SettingDialog3() : SettingPanel("SettingDialog3") {}

private:
    ButtonFrames themeButtonFrames(const ThemeInfo& theme) const override;
    void showFacebookState(bool loggedIn) override;
};

}  // namespace qm
