#include "screens/cashout/CashOutPage.h"

#include "data/Settings.h"
#include "player/money/MoneyLedger.h"
#include "screens/cashout/CashOutTips.h"
#include "screens/common/TopBar.h"
#include "ui/Effects.h"

namespace qm {
namespace {

/// Makes the node's parent shorter by the node's height, the room that the layout gives it. The parent keeps its
/// centre; what lies below the node keeps its distance to the parent's bottom, and what lies above it its distance to
/// the top.
void takeOutRoomOf(const SceneNode& node) {
    SceneNode& card = *node.getParent();
    const float room = node.getContentSize().height;
    const Size size = card.getContentSize();
    card.setContentSize({size.width, size.height - room});
    for (SceneNode* child : card.getChildren()) {
        if (child->getPosition().y > node.getPosition().y) child->moveBy({0, -room});
    }
}

}  // namespace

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

void CashOutPage::showSandboxNote() {
    SceneNode* note = find("sandboxNote");
    note->setVisible(settings().backendIsSandbox);
    if (!note->isVisible()) takeOutRoomOf(*note);
}

}  // namespace qm
