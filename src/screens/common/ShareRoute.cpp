/*
 * Chooses between the share session and the host's share sheet.
 */
#include "screens/common/ShareRoute.h"

#include "flow/SceneManager.h"
#include "flow/cash/InviteMoney.h"
#include "host/HelpFunc.h"
#include "player/save/SaveManager.h"

namespace qm {

void openShare(kType::kSession shareReturnType) {
    // The sheet has no way back to choose, so shareReturnType goes unused here.
    if (!isWinPlatform() && !SaveManager::getInstance().isCashMode()) return sendShareAction();
    SceneManager::getInstance().gotoSession(kType::kSession::kShare, {{"shareReturnType", shareReturnType}});
}

}  // namespace qm
