/*
 * Two prompts ask for notifications, and NotificationPrompt wires the same two buttons for both,
 * so a subclass supplies only its picture and its two answers. Consent in
 * NotificationReminderDialog2 just opens the system's settings, while the settings dialog behind
 * it goes on polling for the permission. Consent in NotificationReminderDialog either does the
 * same or turns the saved switch on.
 */
#include "screens/settings/NotificationReminders.h"

#include "flow/ScreenRoles.h"
#include "flow/ads/AdPolicy.h"
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"
#include "screens/settings/SettingPanel.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {
namespace {

// With the flag "EN", the stem "NotificationReminderDialog2ViewRes1/IOS_" becomes
// "NotificationReminderDialog2ViewRes1/IOS_EN.png".
std::string inLanguage(const std::string& frameStem) {
    return frameStem + SaveManager::getInstance()._strLanguageLibTypeFlag + ".png";
}

}  // namespace

void NotificationPrompt::initContrl(const Args&) {
    wireCloseButton(*this, *csb().find<Widget>("Button_sure"), [this] { onButtonOKClicked(); });
    wireCloseButton(*this, *csb().find<Widget>("Button_close"), [this] { onButtonCloseClicked(); });
    playSound(strSoundOpenWindow);
}

void NotificationReminderDialog2::initView(const Args&) {
    // Off mobile the picture of the layout stays.
    if (!isMobilePlatform()) return;
    const std::string system = isAndroidMobilePlatform() ? "Android_" : "IOS_";
    csb().find<ImageView>("giftbox_001")->loadTexture(inLanguage("NotificationReminderDialog2ViewRes1/" + system));
}

void NotificationReminderDialog2::onButtonOKClicked() { host().gotoTheSetting(); }

void NotificationReminderDialog2::onButtonCloseClicked() {
    // A refusal has to end the wait in whichever settings dialog is open, or its update would
    // still tick the box if the permission came later.
    for (const char* name : {"SettingDialog3", "SettingDialog2"}) {
        if (auto* opener = dialogAs<SettingPanel>(name)) opener->stopCheckingUserSetting();
    }
}

void NotificationReminderDialog::initView(const Args&) {
    csb()
        .find<ImageView>("Notification_tuisongyindao1_1")
        ->loadTexture(inLanguage("NotificationReminderDialogViewRes1/Notification_tuisongyindao1_"));
}

void NotificationReminderDialog::onButtonOKClicked() {
    showInterADS(kType::kADSPosition::dailyBonusLevel);
    // The permission comes first: without it nothing is saved, and the player is only led to the
    // settings.
    if (!host().getNotificationOpen()) return host().gotoTheSetting();
    if (SaveManager::getInstance()._strNotificationSwitch) return;
    SaveManager::getInstance().notificationSwitch(true);
    host().switchNotification(true);
}

void NotificationReminderDialog::onButtonCloseClicked() { showInterADS(kType::kADSPosition::dailyBonusLevel); }

}  // namespace qm
