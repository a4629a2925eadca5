/*
 * Switches between an invitation list and a leaderboard that hang in one scroll view under shared
 * header panels. reloadData() asks for both lists, and the replies come in later. An invitation
 * reply goes through updateInviteUi() and then updateShareConvertView(), in that order because the
 * second counts the rows the first has just built. A leaderboard reply goes to
 * updateLeaderboard(). Both paths end in switchPage(), which shows the current tab again and sizes
 * the scroll view for its row count.
 */
#pragma once

#include "engine/widgets/ScrollView.h"
#include "flow/ScreenRoles.h"

namespace qm {

class ShareRow;

struct ShareTaskUILayerViewCsb : Csb {
    ScrollView* _pScrollView = find<ScrollView>("ScrollView");
    SceneNode* Panel_Top_Content = find("Panel_Top_Content");
    SceneNode* Panel_Bottom_Content = find("Panel_Bottom_Content");
    SceneNode* Panel_Invite = find("Panel_Invite");
    SceneNode* Panel_Leaderboard = find("Panel_Leaderboard");
    SceneNode* Image_Bottom_bg = find("Image_Bottom_bg");
    Text* Text_Invite = find<Text>("Text_Invite");
    Text* Text_Top_Money = find<Text>("Text_Top_Money");
    Text* Text_Empty = find<Text>("Text_Empty");
    Text* Text_Money = find<Text>("Node_1/Text_Money");
    Text* Text_Coin = find<Text>("Node_1/Text_Coin");
};

/// The share session's screen: the player's invitations on one tab, the leaderboard on the other.
///
/// Argument: shareReturnType, the session to go back to; anything but the main session leads into the newest level.
class ShareTaskUILayer : public WithCsb<Layer, ShareTaskUILayerViewCsb>, public Leavable {
public:
    ShareTaskUILayer() : WithCsb("ShareTaskUILayer") {}

    void closeFun() override;

private:
    enum class Tab { kInvitations, kLeaderboard };
    using Rows = std::vector<Weak<ShareRow>>;

    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void initContrl(const Args& args) override;

    void reloadData();
    void fetchShareData();
    void fetchLeadboardData();
    void updateInviteUi(const Value& reply);
    void updateLeaderboard(const Value& players);
    void updateShareConvertView(const Value& reply);
    void updateFinance();

    void switchPage(Tab tab);
    void layoutScrollViewChild(std::size_t rowCount);

    kType::kSession shareReturnType = kType::kSession::kNone;
    Tab _kTab = Tab::kInvitations;
    Rows _tInvitationRows;
    Rows _tLeaderboardRows;
    // Stays false until an invitation list has been read, so the empty-list text does not show
    // while the first reply is pending.
    bool _bKnownEmpty = false;
    bool _bLeaving = false;
};

}  // namespace qm
