/*
 * Registers three screens by name; the home code opens PersonalCenter and LogoutDialog by these
 * same strings.
 */
#include "screens/Features.h"
#include "screens/home/LoginTopEntry.h"
#include "screens/home/LogoutDialog.h"
#include "screens/home/PersonalCenter.h"
#include "ui/ScreenTable.h"

namespace qm {

void addHomeScreens(ScreenTable& screens) {
    screens.add<LoginTopEntry>("LoginTopEntry");
    screens.add<LogoutDialog>("LogoutDialog");
    screens.add<PersonalCenter>("PersonalCenter");
}

}  // namespace qm
