/*
 * Registers the share session's three screens in the table, each under the name by which it can
 * then be asked for.
 */
#include "screens/Features.h"
#include "screens/share/FriendViews.h"
#include "screens/share/ShareRewardDialog.h"
#include "screens/share/ShareTaskUILayer.h"
#include "ui/ScreenTable.h"

namespace qm {

void addShareScreens(ScreenTable& screens) {
    screens.add<ShareInviteLayer>("ShareInviteLayer");
    screens.add<ShareRewardDialog>("ShareRewardDialog");
    screens.add<ShareTaskUILayer>("ShareTaskUILayer");
}

}  // namespace qm
