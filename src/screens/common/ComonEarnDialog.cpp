/*
 * Picks the texts and the button's action by error type: a network failure leads back to the
 * splash session, and anything else ends the game. Without a numeric errorType the member stays
 * empty, no texts are set, and the button ends the game.
 */
#include "screens/common/ComonEarnDialog.h"

#include "data/Settings.h"
#include "engine/scene/Director.h"
#include "flow/SceneManager.h"

namespace qm {

void ComonEarnDialog::initData(const Args& args) {
    if (args["errorType"].isNumber()) errorType = args["errorType"].asEnum(ErrorType::NoNet);
}

void ComonEarnDialog::initView(const Args&) {
    if (errorType == ErrorType::NoNet) show("Loading Failed", "Please make sure the network is connected", "Retry");
    if (errorType == ErrorType::UserLoginError) {
        show("Account abnormal", "Please contact us at " + settings().supportEmail, "Ok");
    }
}

void ComonEarnDialog::show(const std::string& title, const std::string& message, const std::string& button) {
    csb().titleL->setString(title);
    csb().earnNumL->setString(message);
    csb().BtnText->setString(button);
}

void ComonEarnDialog::initContrl(const Args&) {
    csb().earnBtn->onClick([this] {
        if (errorType != ErrorType::NoNet) return Director::getInstance().end();
        // Removal may destroy the dialog, so nothing after it uses a member.
        removeFromParent();
        SceneManager::getInstance().gotoSession(kType::kSession::kSplash);
    });
}

}  // namespace qm
