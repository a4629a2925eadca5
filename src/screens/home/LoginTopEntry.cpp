/*
 * Fills the home screen and keeps it current. initView draws every part once and then subscribes
 * to events that redraw single parts, while update polls what changes with time: offer wall coins,
 * energy and the lucky card countdown. Balances, level and mode are read afresh from the player
 * singletons at each redraw, so the screen holds no copies that could go stale.
 */
#include "screens/home/LoginTopEntry.h"

#include "base/Dates.h"
#include "base/Files.h"
#include "data/Language.h"
#include "engine/gfx/ClippingNode.h"
#include "flow/LuckyCardRules.h"
#include "flow/SceneManager.h"
#include "flow/ads/AdPolicy.h"
#include "flow/cash/InviteMoney.h"
#include "host/Analytics.h"
#include "host/HelpFunc.h"
#include "host/VisibleRect.h"
#include "player/LevelSelection.h"
#include "player/finance/FinanceManager.h"
#include "player/money/MoneyLedger.h"
#include "player/save/SaveManager.h"
#include "player/user/FacebookAccount.h"
#include "player/user/UserProperties.h"
#include "screens/common/CashReminder.h"
#include "screens/common/OfferWall.h"
#include "screens/common/OfflineEnergy.h"
#include "screens/home/CashBroadcast.h"
#include "ui/Effects.h"

namespace qm {
namespace {

using kType::kFinance;

constexpr float kTickerBelowTop = 145;

// Gives 0 when the saved section id has no row in the level table, so callers need no check of
// their own.
int newestLevelNumber() {
    const auto row = findNormalSection(SaveManager::getInstance()._nSectionID);
    return row ? row->Name : 0;
}

void fetchShareData() { MoneyLedger::getInstance().invitations().shareData(checkShowRewardDialog); }

}  // namespace

void LoginTopEntry::initData(const Args&) {
    fetchShareData();
    // Only iOS can tell whether a rating was really given; elsewhere the prompt may come again on another day.
    if (!isIOSMobilePlatform()) {
        SaveManager::getInstance().setIsEvaluate(0);
    } else if (host().getScoredStatus() == 1) {
        // On iOS any status other than 1 leaves the saved answer as it was.
        SaveManager::getInstance().setIsEvaluate(1);
    }
}

void LoginTopEntry::initView(const Args&) {
    updateLayout();
    trackAFB(SaveManager::getInstance().isCashMode() ? "home_getSheild_1" : "home_getSheild_0");
    updateOffStrength();
    trackAFB("home_page_show");
    host().receiveCommonTGAData(getTgaConfig());

    // Must come before checkLuckyCardTime, which does nothing while the button is hidden.
    // Visibility is decided only here, so a level change while the screen stands does not alter
    // it.
    csb().luckyCardBtn->setVisible(homeShowsLuckyCard(newestLevelNumber(), isIOSMobilePlatform()));
    checkLuckyCardTime();
    initBrilliance();
    updateSheild();
    updateFinance();
    updateAvatar();
    updateLanguage();
    trackTGA("home_page_show");
    commonFadeAction(csb().startBtn);
    // The groups move only if a banner really shows; without one they stay on the bottom edge.
    if (showADBanner()) updateAdBtmLayout();

    listenTo(kType::kEvent::kFinanceUpdate, [this] { updateFinance(); });
    listenTo(kType::kEvent::kFacebookLoginSuccess, [this] {
        updateAvatar();
        updateLevelTitle();  // The account brings its own progress.
    });
    listenTo(kType::kEvent::kUpdateLanguage, [this] { updateLanguage(); });
    listenTo(kType::kEvent::kUpdateSheild, [this] { updateSheild(); });
    // Coming back from the background counts as time away too, so the energy offer is made again.
    listenTo(kFrontBackEvent::front_event, [this] { updateOffStrength(); });
}

void LoginTopEntry::update(float) {
    pollOfferWall("home");
    csb().energy.refresh();
    checkLuckyCardTime();
}

// The layout pins the groups to the window's edges; these two make room for a notch and a banner.

void LoginTopEntry::updateLayout() {
    // moveBy adds to the current position, so a second call would lower the groups twice. The same
    // holds for updateAdBtmLayout, which raises its groups.
    for (const char* group : {"leftTopNode", "topRightNode"}) csb().find(group)->moveBy({0, -notchOffset()});
}

void LoginTopEntry::updateAdBtmLayout() {
    for (const char* group : {"bottomLeftNode", "bottomMidNode", "bottomRightNode"})
        csb().find(group)->moveBy({0, bannerOffsetH});
}

void LoginTopEntry::initBrilliance() {
    // Without any brilliance the layout keeps its own quill picture; otherwise an animated badge
    // with the count takes its place.
    if (FinanceManager::getInstance().getCount(kFinance::kBrilliance) <= 0) return;
    LayoutNode* badge = csb().find("brillianceNode")->addChild(GenericFunction::GetWidgetByCSB("BrillianceNode.csb"));
    GenericFunction::RunActionByCSB(*badge, "animation0", true);
    showBalance(*badge->find<Text>("Text_1"), kFinance::kBrilliance);
    trackAFB("brilliance_home_show");
    csb().find("img_loading_quill_9")->setVisible(false);
}

void LoginTopEntry::initBroadCast() {
    if (!SaveManager::getInstance().isCashMode() || SceneManager::getInstance().getCashBroadNameArr().empty()) return;
    // updateSheild comes here at the start and on each kUpdateSheild event, so this keeps a second
    // ticker from being laid over the first.
    if (getChildByName("CashBroadcast")) return;
    // Hung from the top edge: with a notch offset of 40 the ticker would sit 185 points down,
    // level with the lowered top groups.
    addChild(CashBroadcast::createMasked())
        ->setPosition(cst::VisibleRect::top() - Vec2{0, kTickerBelowTop + notchOffset()});
}

void LoginTopEntry::updateFinance() {
    showBalance(*csb().diamondNum, kFinance::kMoney);
    showBalance(*csb().goldNum, kFinance::kCoin);
    // Energy is a balance too; refreshing it here shows a payment at once instead of on the next
    // frame.
    csb().energy.refresh();
}

void LoginTopEntry::checkLuckyCardTime() {
    if (!csb().luckyCardBtn->isVisible()) return;
    const int seconds = SaveManager::getInstance().luckyCardTime;
    // Exactly one of the two shows: the ready mark at 0 or below, the countdown from 1 upwards.
    csb().luckyCardReady->setVisible(seconds <= 0);
    csb().luckyCardTime->setVisible(seconds > 0);
    if (seconds > 0) csb().luckyCardTime->setString(transformTimeTo3NumStr(seconds));
}

void LoginTopEntry::updateLevelTitle() {
    csb().costEnegyL->setString(lang("LANG_NORMAL_SECTION_TITLE") + " " + std::to_string(newestLevelNumber()));
}

// Also serves after a jump to another level, since the title and the cash reminder both depend on
// the newest level.
void LoginTopEntry::updateLanguage() {
    updateLevelTitle();
    showADBanner();
    updateCashReminder(newestLevelNumber());
}

// Brings everything that depends on cash mode into line: ticker, money icon and, on iOS, the gift
// button.
void LoginTopEntry::updateSheild() {
    initBroadCast();
    showMoneyIcon(*csb().moneyPic, *csb().diamondPic);
    if (isIOSMobilePlatform() && !SaveManager::getInstance().isCashMode()) csb().find("giftBtn")->setVisible(false);
}

void LoginTopEntry::updateOffStrength() { offerOfflineEnergy(csb().energyPic); }

// Three cases: without an address the default picture stays, a file already on disk is used at
// once, and otherwise the picture is downloaded.
void LoginTopEntry::updateAvatar() {
    if (!hasAvatarAddress()) return;
    if (fileExist(avatarPath())) return sethead(avatarPath());
    // Subscribed before the download starts, so that even an immediate finish is heard.
    listenTo(kType::kEvent::kDownloadImageFinish, [this](const Value& datas) { sethead(datas["fileName"].asText()); });
    downloadAvatar();
}

void LoginTopEntry::sethead(const std::string& fileName) {
    csb().find("personal_avatar_8")->setVisible(false);
    // A Facebook login can lead here again, hence the test for a head that is already in place.
    if (!csb().headNode->getChildByName("head")) csb().headNode->addChild(getMaskHeadNode(fileName));
}

}  // namespace qm
