/*
 * Enters the settings screens into the screen table under the names by which they are opened.
 */
#include "screens/Features.h"
#include "screens/settings/EvaluateDialog.h"
#include "screens/settings/HowToPlay.h"
#include "screens/settings/HowToPlayDialog.h"
#include "screens/settings/LanguageDialog.h"
#include "screens/settings/NotificationReminders.h"
#include "screens/settings/PrivacyInfoDialog.h"
#include "screens/settings/SettingDialogs.h"
#include "ui/ScreenTable.h"

namespace qm {

// The strings are the link between a caller and a class: showDialogByName("LanguageDialog")
// depends on the entry here. A renamed screen needs the same change at its callers and in its
// constructor.
void addSettingsScreens(ScreenTable& screens) {
    screens.add<EvaluateDialog>("EvaluateDialog");
    screens.add<HowToPlay>("HowToPlay");
    screens.add<HowToPlayDialog>("HowToPlayDialog");
    screens.add<LanguageDialog>("LanguageDialog");
    screens.add<NotificationReminderDialog>("NotificationReminderDialog");
    screens.add<NotificationReminderDialog2>("NotificationReminderDialog2");
    screens.add<PrivacyInfoDialog>("PrivacyInfoDialog");
    screens.add<SettingDialog2>("SettingDialog2");
    screens.add<SettingDialog3>("SettingDialog3");
}

}  // namespace qm
