#include "screens/cashout/CashOutPage.h"

#include "data/Settings.h"
#include "player/net/AccountClient.h"
#include "player/save/SaveManager.h"
#include "screens/cashout/WithdrawalOutcome.h"
#include "screens/common/TopBar.h"
#include "ui/Effects.h"

namespace qm {

bool requestOrderList(std::function<void(const OrderList&)> callback) {
    // Only a list drawn up after a reply was lost can tell whether the backend stored that request.
    const SaveManager& save = SaveManager::getInstance();
    const auto lost = save.isWithdrawalOutcomeUnknown() ? save.sentWithdrawal : std::nullopt;
    const auto onReply = [callback = std::move(callback), lost](const HttpReply& reply) {
        const Value body = reply.json();
        if (!reply.ok() || body["code"] != 200) return callback(std::nullopt);
        std::vector<Value> orders = body["data"].asTable().items();
        std::erase_if(orders, [](const Value& order) { return !order.isTable(); });
        if (lost) settleLostWithdrawal(*lost, orders);
        callback(orders);
    };
    return AccountClient::getInstance().GameRequest("POST", settings().withdrawalUrl, Table{{"wd_type", 1}}, onReply);
}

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
