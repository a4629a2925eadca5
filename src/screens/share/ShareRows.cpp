/*
 * Builds the rows of the invitation list and the leaderboard from the backend's records. An
 * invitation row keeps what its list said about the claim, and asks the invitation book again
 * whenever it draws or is tapped, so the button follows the book and not an old answer. Both kinds
 * of row look for their avatar on disk first and otherwise start a download, whose file reaches
 * them later through offerAvatar.
 */
#include "screens/share/ShareRows.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/gfx/ClippingNode.h"
#include "engine/gfx/TextureCache.h"
#include "flow/cash/InviteMoney.h"
#include "host/Analytics.h"
#include "player/money/MoneyLedger.h"
#include "player/net/AccountClient.h"
#include "player/save/SavedValues.h"
#include "ui/Csb.h"
#include "ui/Effects.h"

namespace qm {
namespace {

// Ranks up to this one show a medal picture in place of their number.
constexpr int kMedals = 3;

void showOutsideText(Text& label, std::string text) {
    label.setOutsideText(true);
    label.setString(std::move(text));
}

InvitationBook& invitations() { return MoneyLedger::getInstance().invitations(); }

/// A download may have brought anything, an error page for one.
bool holdsPicture(const std::string& path) { return fileExist(path) && TextureCache::getInstance().addImage(path); }

}  // namespace

ShareRow::ShareRow(const char* layoutFile, int number) {
    LayoutNode* row = addChild(loadLayout(layoutFile));
    // The row takes its size from the panel before the layout is centred in it; the other way
    // round, the centre would be that of an empty size.
    setContentSize(row->find("Panel_1")->getContentSize());
    row->setPosition(getContentSize().center());
    setAnchorPoint({0.5f, 1});
    setTag(number);
    setName("row_" + std::to_string(number));
    find<Text>("Text_Number")->setString(std::to_string(number));
}

std::unique_ptr<ShareRow> ShareRow::ofInvitation(int number, const Value& record, std::function<void()> askList) {
    auto row = std::make_unique<ShareRow>("ShareInviteLayerView.csb", number);
    const FriendMission mission = FriendMission::of(record["invitee_task_extra"]);
    showOutsideText(*row->find<Text>("Text_Progress"),
                    fmt::format("ID:{}\n({}/{})", record["invitee_id"].toText(), mission.progress, mission.max));
    // The book tells a list only while the account that asked for it holds the session.
    row->_strListedFor = MoneyLedger::getInstance().session().account();
    row->_strInvitationId = record["id"].toText();
    row->_kListedExtra = listedAs(record, InviteReward::kExtra);
    row->_bMissionComplete = mission.isComplete;
    // Taken once and kept, so that every redraw and the claim itself start from the same amount.
    row->_fDrawnReward = getShareMoneyReward(kExtraMissionPart);
    row->showExtraClaim();

    // The button is the row's own, so the row outlives its taps; the reply may come once the row is gone.
    row->find<Button>("Button_Action")->onClick([self = row.get(), askList] {
        // The button may show what no longer holds, such as a claim of the account before a switch.
        if (!self->extraClaim().mayClaim) return self->showExtraClaim();
        // The reply holds the row weakly and has its own copy of askList, so the list can still be
        // asked for when the row is gone.
        const auto heard = [weakRow = Weak(self), askList](bool accepted, const HttpReply&) {
            if (weakRow) weakRow->showExtraClaim();
            if (accepted) trackAFB("share_success_extradollar");
            // After an acceptance, or when only a list asked from now on can tell what became of the claim.
            askList();
        };
        invitations().putRewardExtraV2(Table{{"id", self->_strInvitationId}, {"reward_money", self->_fDrawnReward}},
                                       heard);
        // Drawn again right after sending, so the button shows at once what the book now says
        // about the claim.
        self->showExtraClaim();
    });

    row->fetchAvatar("share_invite_user_avatar" + record["id"].toText(), record["invitee_avatar_url"]);
    return row;
}

std::unique_ptr<ShareRow> ShareRow::ofLeaderboard(int rank, const Value& player) {
    auto row = std::make_unique<ShareRow>("ShareLeaderboardLayerView.csb", rank);
    auto* medal = row->find<ImageView>("Image_Number");
    // Rank 3 loads img_leaderboard_3.png and hides the number; rank 4 loads nothing, hides the
    // medal and shows the number.
    if (rank <= kMedals) medal->loadTexture(fmt::format("ShareTaskUILayerViewRes/img_leaderboard_{}.png", rank));
    medal->setVisible(rank <= kMedals);
    row->find("Text_Number")->setVisible(rank > kMedals);

    const std::string name = player["name"].asText();
    // A player without a name is shown by id, such as "ID:42".
    showOutsideText(*row->find<Text>("Text_Progress"), name.empty() ? "ID:" + player["user_id"].toText() : name);
    row->find<Text>("Text_Money")->setString(fmt::format("{:.2f}", amountOf(player["value"])));
    row->fetchAvatar("share_leaderboard_user_avatar" + player["user_id"].toText(), player["avatar_url"]);
    return row;
}

ExtraClaimShown ShareRow::extraClaim() const {
    return invitations().extraClaimShown(_strInvitationId, _strListedFor, _kListedExtra, _bMissionComplete,
                                         _fDrawnReward);
}

// A collected claim swaps the button for the Button_Complete node. Otherwise the button shows the
// amount, and takes taps only while the book allows a claim.
void ShareRow::showExtraClaim() {
    const ExtraClaimShown shown = extraClaim();
    find("Button_Complete")->setVisible(shown.collected);
    auto* button = find<Button>("Button_Action");
    button->setVisible(!shown.collected);
    button->setTitleText("Get$ " + numberText(shown.amount));
    button->setEnabled(shown.mayClaim);
}

void ShareRow::fetchAvatar(const std::string& name, const Value& address) {
    // The path is stored before any early return, because offerAvatar compares against it. With no
    // path or no address the row keeps its placeholder icon.
    avatarFileName = downloadedImagePath(name);
    if (avatarFileName.empty() || address.asText().empty()) return;
    // A file that exists but can't be read as a picture fails this test and is downloaded again.
    if (holdsPicture(avatarFileName)) return offerAvatar(avatarFileName);
    AccountClient::getInstance().GameDownloadImage(name, address.asText());
}

void ShareRow::offerAvatar(const std::string& fileName) {
    // A file of another row is ignored, and so is a download that turned out to be no picture; the
    // placeholder then stays visible.
    if (fileName != avatarFileName || !holdsPicture(fileName)) return;
    find("Image_Icon")->setVisible(false);
    SceneNode* holder = find("Node_Icon");
    // A second offer of the same file must not stack another head on the first.
    if (holder->getChildByName("head")) return;
    SceneNode* head = holder->addChild(getMaskHeadNode(fileName));
    // The head is fitted to the placeholder's width: an icon 90 wide and a head 180 wide give 0.5.
    // The lower bound of 1 prevents a division by zero for a head without a width.
    head->setScale(find("Image_Icon")->getContentSize().width / std::max(head->getContentSize().width, 1.f));
}

}  // namespace qm
