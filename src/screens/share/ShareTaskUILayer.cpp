#include "screens/share/ShareTaskUILayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Strings.h"
#include "engine/scene/Director.h"
#include "flow/GamingManager.h"
#include "flow/SceneManager.h"
#include "flow/ads/AdPolicy.h"
#include "flow/ads/VideoWait.h"
#include "flow/cash/InviteMoney.h"
#include "host/Analytics.h"
#include "player/money/InvitationRules.h"
#include "player/money/MoneyLedger.h"
#include "player/net/AccountClient.h"
#include "player/save/SaveManager.h"
#include "screens/common/CounterButtons.h"
#include "screens/common/TopBar.h"
#include "screens/share/ShareRows.h"

namespace qm {
namespace {

constexpr float kTopBarHeight = 100;
constexpr float kHeaderGap = 8;
/// The invitations keep room for this many rows, where the empty-list text stands.
constexpr std::size_t kLeastInvitationRows = 2;
constexpr int kIdleTabOpacity = 125;

/// Replaces a panel's rows with one for each record.
template <class MakeRow>
std::vector<Weak<ShareRow>> fillPanel(SceneNode& panel, const std::vector<Value>& items, std::size_t leastRows,
                                      MakeRow makeRow) {
    const Size size{panel.getContentSize().width, ShareRow::kHeight * std::max(items.size(), leastRows)};
    panel.removeAllChildren();
    panel.setContentSize(size);

    std::vector<Weak<ShareRow>> rows;
    for (const Value& record : items) {
        ShareRow* row = panel.addChild(makeRow(static_cast<int>(rows.size()) + 1, record));
        row->setPosition({size.width / 2, size.height - ShareRow::kHeight * rows.size()});
        rows.emplace_back(row);
    }
    return rows;
}

}  // namespace

void ShareTaskUILayer::initData(const Args& args) {
    shareReturnType = args["shareReturnType"].asEnum(shareReturnType);
    reloadData();
}

void ShareTaskUILayer::initView(const Args&) {
    trackAFB("share_page_show");
    for (const char* group : {"Node_1", "Node_2", "Sprite_Bg"}) find(group)->moveBy({0, -notchOffset()});
    csb()._pScrollView->setContentSize({getWinSize().width, getWinSize().height - kTopBarHeight - notchOffset()});
    updateFinance();
    switchPage(Tab::kInvitations);
    preloadRewardVideo();
    showOpeningAd();
}

void ShareTaskUILayer::initContrl(const Args&) {
    // The screen that this one replaces may still lie below it for a frame.
    touchListener().swallow = true;
    find<Widget>("Button_Back")->onClick([this] { closeFun(); });
    find<Widget>("Button_Invite_Action")->onClick([this] { switchPage(Tab::kInvitations); });
    find<Widget>("Button_Leaderboard_Action")->onClick([this] { switchPage(Tab::kLeaderboard); });
    find<Widget>("Button_Coin_Parent")->onClick([] { openCoinShop(); });
    find<Widget>("Button_Money_Parent")->onClick([] { UIManager::getInstance().showDialogByName("Withdrawal"); });
    find<Widget>("Button_Invite")->onClick([] {
        trackAFB("share_invitebutton_click");
        sendShareAction();
    });

    listenTo(kType::kEvent::kFinanceUpdate, [this] { updateFinance(); });
    listenTo(kType::kEvent::kShareRewardComplete, [this] { reloadData(); });
    // Whoever asked for it: this screen, or the book itself once a claim's minute of doubt is over.
    MoneyLedger::getInstance().invitations().listRead.connect(*this, [this](const Value& reply) {
        updateInviteUi(reply);
        updateShareConvertView(reply);
        checkShowRewardDialog(reply);
    });
    MoneyLedger::getInstance().sessionChanged.connect(*this, [this] {
        // A row of the account before a switch is claimed no more; the list of the account that holds the session
        // next is asked once one does.
        for (const auto& row : _tInvitationRows) {
            if (row) row->showExtraClaim();
        }
        if (!MoneyLedger::getInstance().session().account()) fetchShareData();
    });
    listenTo(kType::kEvent::kDownloadImageFinish, [this](const Value& datas) {
        for (const Rows* rows : {&_tInvitationRows, &_tLeaderboardRows}) {
            for (const auto& row : *rows) row->offerAvatar(datas["fileName"].asText());
        }
    });
}

void ShareTaskUILayer::reloadData() {
    fetchShareData();
    fetchLeadboardData();
}

void ShareTaskUILayer::fetchShareData() {
    // The screen shows it once the book has read it (listRead).
    MoneyLedger::getInstance().invitations().shareData({});
}

void ShareTaskUILayer::fetchLeadboardData() {
    AccountClient::getInstance().getShareRankList(bind([this](const Value& players) { updateLeaderboard(players); }));
}

void ShareTaskUILayer::updateInviteUi(const Value& reply) {
    // A readable reply without its list holds no invitation, as the book reads it: the empty-list text shows, and no
    // row of an earlier list stays under it to be claimed.
    const auto records = readInvitationList(reply).value_or(std::vector<Value>());
    _tInvitationRows =
        fillPanel(*csb().Panel_Invite, records, kLeastInvitationRows, [this](int number, const Value& record) {
            return ShareRow::ofInvitation(number, record, bind([this] { fetchShareData(); }));
        });
    _bKnownEmpty = _tInvitationRows.empty();
}

void ShareTaskUILayer::updateLeaderboard(const Value& players) {
    _tLeaderboardRows = fillPanel(*csb().Panel_Leaderboard, players.asTable().items(), 0, ShareRow::ofLeaderboard);
    switchPage(_kTab);
}

void ShareTaskUILayer::updateShareConvertView(const Value& reply) {
    const double total = numberOf(reply["inviter_money"]).asNumber();
    // The friends paid for at most, as the invitation book pays them; more are listed all the same.
    constexpr auto kPaid = static_cast<std::size_t>(kMostPaidFriends);
    csb().Text_Invite->setString(
        fmt::format("Invite Friends ({}/{})", std::min(_tInvitationRows.size(), kPaid), kPaid));
    csb().Text_Top_Money->setVisible(total != 0);
    csb().Text_Top_Money->setString(fmt::format("$ {:.2f}", total));
    switchPage(_kTab);
}

void ShareTaskUILayer::updateFinance() {
    showBalance(*csb().Text_Money, kType::kFinance::kMoney);
    showBalance(*csb().Text_Coin, kType::kFinance::kCoin);
}

void ShareTaskUILayer::switchPage(Tab tab) {
    _kTab = tab;
    const bool showsInvitations = tab == Tab::kInvitations;
    const auto showTab = [this](bool isActive, SceneNode* panel, const char* label, const char* mark) {
        panel->setVisible(isActive);
        find(label)->setOpacity(isActive ? 255 : kIdleTabOpacity);
        find(mark)->setVisible(isActive);
    };
    showTab(showsInvitations, csb().Panel_Invite, "Text_Invite_Action", "shareSelectedL");
    showTab(!showsInvitations, csb().Panel_Leaderboard, "Text_Leaderboard_Action", "shareSelectedR");
    csb().Text_Empty->setVisible(showsInvitations && _bKnownEmpty);
    layoutScrollViewChild(showsInvitations ? std::max(_tInvitationRows.size(), kLeastInvitationRows)
                                           : _tLeaderboardRows.size());
}

void ShareTaskUILayer::layoutScrollViewChild(std::size_t rowCount) {
    const float upperHeight = csb().Panel_Top_Content->getContentSize().height + kHeaderGap;
    const float headerHeight = upperHeight + csb().Panel_Bottom_Content->getContentSize().height;
    ScrollView& view = *csb()._pScrollView;
    view.setInnerContainerSize({view.getContentSize().width, headerHeight + ShareRow::kHeight * rowCount});

    const Size inner = view.getInnerContainerSize();
    const auto hang = [&](SceneNode* node, float depth) { node->setPosition({inner.width / 2, inner.height - depth}); };
    hang(csb().Panel_Top_Content, 0);
    hang(csb().Panel_Bottom_Content, upperHeight);
    hang(csb().Image_Bottom_bg, upperHeight);
    hang(csb().Panel_Invite, headerHeight);
    hang(csb().Panel_Leaderboard, headerHeight);
    csb().Image_Bottom_bg->setContentSize(
        {csb().Panel_Leaderboard->getContentSize().width, inner.height - upperHeight});
}

void ShareTaskUILayer::closeFun() {
    // It stays up while the next session is built, and must not ask for that twice.
    if (std::exchange(_bLeaving, true)) return;
    if (shareReturnType == kType::kSession::kMain) return SceneManager::getInstance().gotoSession(shareReturnType);
    const SaveManager& save = SaveManager::getInstance();
    SceneManager::getInstance().gotoSession(
        kType::kSession::kGaming, LevelIDs{kType::kMode::kNormal, save._nChapterID, save._nSectionID}.toArgs());
}

}  // namespace qm
