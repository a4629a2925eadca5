#include "screens/cashout/CashOutPage.h"

#include "data/Settings.h"
#include "player/money/MoneyLedger.h"
#include "screens/cashout/WithdrawalRules.h"
#include "screens/common/TopBar.h"
#include "ui/Effects.h"

namespace qm {

CashOutPage::CashOutPage(std::string name) : Dialog(std::move(name)) { _strPicName = "WithdrawalViewRes"; }

void CashOutPage::placeLayout() {
    Dialog::placeLayout();
    for (const char* name : {"liftTop", "rightTop", "top"}) {
        if (SceneNode* group = layout()->getChildByName(name)) group->moveBy({0, -notchOffset()});
    }
}

void CashOutPage::showTaggedTexts(std::initializer_list<const char*> widgets) {
    for (const char* widget : widgets) showTaggedText(*find(widget));
}

void CashOutPage::onRelease(const char* button, std::function<void()> handler) {
    find<Widget>(button)->onClick([this, handler = std::move(handler)] {
        if (!isClosing()) handler();
    });
}

void CashOutPage::closeOnPress(const char* button) {
    find<Widget>(button)->addTouchEventListener([this](TouchPhase) {
        if (!isClosing()) closeSelf();
    });
}

void CashOutPage::showSandboxNote() { find("sandboxNote")->setVisible(settings().backendIsSandbox); }

}  // namespace qm
