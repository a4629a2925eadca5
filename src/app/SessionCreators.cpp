/*
 * Says how each session is put on screen, as a list of steps that a creator's constructor records
 * and that receive the session's arguments when they run. addSessionCreators hands the creators to
 * the SceneManager, GamingSessionCreator among them. Registering shows nothing yet, so Game::start
 * can do it before it requests the first session. showingLayer and showDeveloperPanel supply steps
 * that several creators share.
 */
#include "app/SessionCreators.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "data/Settings.h"
#include "flow/Curtain.h"
#include "flow/SceneManager.h"
#include "host/HelpFunc.h"
#include "player/money/MoneyLedger.h"
#include "player/save/SaveManager.h"
#include "ui/AudioManager.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

void stopMusic(const Args&) { AudioManager::getInstance().stopMusic(); }

class SplashSessionCreator final : public SessionCreator {
public:
    SplashSessionCreator() {
        addStep([](const Args& args) {
            UIManager::getInstance().showLayerByName("GameLoadingLayer", kZorder::kNormalLayer, args);
            const auto network = host().getNetWorkTypeContent();
            cclog("network type {}", static_cast<int>(network));
            // Being offline only adds a dialog; the loading layer is already up by then and stays.
            if (network != kType::kNetWorkType::noNet) return;
            UIManager::getInstance().showDialogByName("ComonEarnDialog", kZorder::kNormalDialog,
                                                      {{"errorType", ErrorType::NoNet}});
        });
        addStep(stopMusic);
    }
};

class MainSessionCreator final : public SessionCreator {
public:
    MainSessionCreator() {
        addSheetsToPrefetch({"LoginTopEntryViewRes"});
        addStep(showingLayer("LoginTopEntry"));
        addStep(showDeveloperPanel);
        // Asked inside the step and not while the creator is made, so the host gets the state as
        // it is at each entry to the main session.
        addStep([](const Args&) { host().setAdInterActived(SceneManager::getInstance().isAdInterActived()); });
        addStep([](const Args&) { offerSignIn(); });
        addStep([](const Args&) { playThemeMusic(SaveManager::getInstance()._nCurThemeID); });
        // This list also settles a withdrawal request whose reply was lost, in this run or before a restart.
        addStep([](const Args&) { MoneyLedger::getInstance().withdrawals().askOrders(announcePaidWithdrawal); });
    }

private:
    static void offerSignIn() {
        SaveManager& save = SaveManager::getInstance();
        // No offer until the clock has passed the saved time, and none once the count reaches the
        // length of the table: with 7 entries, counts 0 to 6 still get one.
        if (Clock::getInstance().now() <= save.showSignedInTime || save.signedInCount >= std::ssize(SavelLoginData))
            return;
        // Set before the dialog opens, so the next offer does not depend on what the player does
        // with this one.
        save.setShowSignedInTime();
        save.setSignedState(false);
        UIManager::getInstance().showDialogByName("SevelLogin", kZorder::kTranslateLayer);
    }

    static void announcePaidWithdrawal(const OrderList& orders) {
        // Covers a list that could not be had as well as an empty one. Only the front order is
        // looked at, so a paid order behind an unpaid one is not announced.
        if (!orders || orders->empty() || !orders->front().isPaid()) return;
        const Order& order = orders->front();
        const std::int64_t announced = SaveManager::getInstance().finished_ts;
        // An order without a finish time takes the announced one and so counts as already told.
        // With finished_ts at 500, an order finished at 700 is announced, while one finished at
        // 500 or not at all is passed over.
        if (order.finished.value_or(announced) == announced) return;
        UIManager::getInstance().showDialogByName("GameWithdrawalFinish", kZorder::kNormalDialog, order.record());
    }
};

struct ShareSessionCreator final : SessionCreator {
    ShareSessionCreator() { addStep(showingLayer("ShareTaskUILayer")); }
};

struct CalendarSessionCreator final : SessionCreator {
    CalendarSessionCreator() {
        addStep([](const Args&) { openCurtain(); });
        addStep(showingLayer("CalendarLayer"));
    }
};

struct DebugSessionCreator final : SessionCreator {
    DebugSessionCreator() {
        addStep(showingLayer("DebugLayer"));
        addStep(stopMusic);
    }
};

struct ExchangeSessionCreator final : SessionCreator {
    ExchangeSessionCreator() { addStep(showingLayer("ExchangeLayerView")); }
};

}  // namespace

std::function<void(const Args&)> showingLayer(const char* name) {
    // The step keeps the pointer and not the text, and runs long after this call, so `name` must
    // be a string literal or live as long as the step.
    return [name](const Args& args) { UIManager::getInstance().showLayerByName(name, kZorder::kNormalLayer, args); };
}

void showDeveloperPanel(const Args& args) {
    // The setting is read when the step runs, so creators can list the step whether or not the
    // tool is switched on.
    if (settings().OPEN_GM_TOOL) showingLayer("GMToolLayer")(args);
}

void addSessionCreators(SceneManager& scenes) {
    using enum kType::kSession;
    scenes.addSessionCreator(kDebug, std::make_unique<DebugSessionCreator>());
    scenes.addSessionCreator(kSplash, std::make_unique<SplashSessionCreator>());
    scenes.addSessionCreator(kMain, std::make_unique<MainSessionCreator>());
    scenes.addSessionCreator(kGaming, std::make_unique<GamingSessionCreator>());
    scenes.addSessionCreator(kCalendar, std::make_unique<CalendarSessionCreator>());
    scenes.addSessionCreator(kShare, std::make_unique<ShareSessionCreator>());
    scenes.addSessionCreator(kExchange, std::make_unique<ExchangeSessionCreator>());
}

}  // namespace qm
