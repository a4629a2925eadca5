/*
 * Shows a page of seven days and lets the timeline drive the rest. Its "start" events drop the
 * boxes still ahead; its "finish" event reveals the close button, asks the days whose turn it is
 * and pays the one that opens. The payout thus waits for the opening animation. Closing may then
 * bring an ad and a notification reminder.
 */
#include "screens/legacy/levelend/DailyBonusDialog.h"

#include "base/Log.h"
#include "flow/ads/AdPolicy.h"
#include "host/HelpFunc.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "screens/legacy/levelend/DailyBonusItemNode.h"
#include "ui/Effects.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

constexpr int kDaysPerPage = 7;

}  // namespace

void DailyBonusDialog::initView(const Args&) {
    // Once every row has been claimed, the last page stays.
    const int claims = std::clamp<int>(SaveManager::getInstance()._nDailyBonusNum, 0, TableDailyBonus.size() - 1);
    for (int position = 1; position <= kDaysPerPage; ++position) {
        // Integer division finds the page: after 9 claims, 9 / 7 * 7 = 7, so it holds days 8 to
        // 14.
        const int id = claims / kDaysPerPage * kDaysPerPage + position;
        _tItems.push_back(
            find("DAY_0" + std::to_string(position))->addChild(create<DailyBonusItemNode>({{"id", id}}), -1));
    }
}

void DailyBonusDialog::initContrl(const Args&) {
    csb().button_close->onClick([this] { close(); });
    playSound(strSoundOpenWindow);
    csb().timeline().setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    csb().timeline().play("animation0");
}

void DailyBonusDialog::update(float dt) {
    for (DailyBonusItemNode* day : _tItems) day->update(dt);
}

void DailyBonusDialog::onFrameEvent(const std::string& event) {
    for (int position = 1; position <= kDaysPerPage; ++position) {
        DailyBonusItemNode& day = *_tItems[position - 1];
        // Days already claimed are skipped, as their nodes started on the gold clip when they were
        // created.
        const bool isAhead = day.getInfo().ID > SaveManager::getInstance()._nDailyBonusNum;
        if (isAhead && eventHas(event, "start" + std::to_string(position))) day.playAni("box_born", false);
    }
    if (!eventHas(event, "finish")) return;

    csb().timeline().play("animation1", true);
    // Also on a day with nothing to claim, which needs its way out too.
    csb().button_close->setVisible(true);
    // The claim waits until the loop has ended: check compares the days with the saved claims, and
    // claim saves new ones. Paying inside the loop could spoil the answer for the day after.
    const DailyBonusItemNode* opened = nullptr;
    for (DailyBonusItemNode* day : _tItems) {
        if (day->check() == DailyBonusItemNode::Turn::kOpen) opened = day;
    }
    if (opened) claim(*opened);
}

void DailyBonusDialog::claim(const DailyBonusItemNode& day) {
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, day.getInfo().Coins);
    // Theme 0 means that the day gives no theme, just coins.
    if (const int theme = day.getInfo().Theme) {
        SaveManager::getInstance().addThemeGot(theme);
        UIManager::getInstance().showDialogByName("ThemeBeGivenDialog", kZorder::kNormalDialog, {{"themeID", theme}});
    }
    // The date saved is the one the day node took at its creation, the same that check compared.
    SaveManager::getInstance().saveDailyBonusDateAndNum(day.getCurDate());
}

bool DailyBonusDialog::onTouchBegin(const Touch&) {
    // Judged at the start of the touch: a finger put down before the button appeared does not
    // close the dialog when it lifts.
    _bTouchCloses = csb().button_close->isVisible();
    return true;
}

void DailyBonusDialog::onTouchEnded(const Touch&) {
    if (_bTouchCloses) close();
}

void DailyBonusDialog::close() {
    // Both the button and a touch elsewhere lead here, so a second call must stop before it
    // repeats the ad and the reminder.
    if (isClosing()) return;
    closeSelf();
    csb().button_close->setTouchEnabled(false);
    playSound(strSoundCloseWindows);

    const SaveManager& save = SaveManager::getInstance();
    // With a count of 1 there is no ad; from 2 on there is.
    if (save._nDailyBonusNum > 1) {
        showInterADS(kType::kADSPosition::splashAds);
        cclog("DailyBonus showAds");
    }
    if (!host().getNotificationOpen() || !save._strNotificationSwitch)
        UIManager::getInstance().showDialogByName("NotificationReminderDialog");
}

}  // namespace qm
