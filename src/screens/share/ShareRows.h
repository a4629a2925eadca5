#pragma once

#include <optional>
#include <string>

#include "base/Value.h"
#include "engine/scene/SceneNode.h"
#include "player/money/InvitationRules.h"

namespace qm {

/// A row of either list of the share screen. It hangs by its top centre, and fetches its own picture.
class ShareRow : public SceneNode {
public:
    static constexpr float kHeight = 150;

    /// `askList` runs when the reply to the row's extra claim has come: after an acceptance, or when only a list asked
    /// from then on can tell what became of the claim.
    static std::unique_ptr<ShareRow> ofInvitation(int number, const Value& record, std::function<void()> askList);
    static std::unique_ptr<ShareRow> ofLeaderboard(int rank, const Value& player);

    ShareRow(const char* layoutFile, int number);

    /// Shows the picture in that file, if it is this row's.
    void offerAvatar(const std::string& fileName);
    /// Shows the extra claim as the book judges it now: a row of an account that no longer holds the session offers
    /// none.
    void showExtraClaim();

private:
    void fetchAvatar(const std::string& name, const Value& address);
    /// The extra claim as the invitation book judges it by the list and its own claim: collected, or the amount to
    /// claim and whether it may be claimed now.
    ExtraClaimShown extraClaim() const;

    std::string avatarFileName;
    /// The account of the money session when its list was read.
    std::optional<std::string> _strListedFor;
    std::string _strInvitationId;
    Listed _kListedExtra = Listed::kUntold;
    bool _bMissionComplete = false;
    /// What a first claim would ask for; the book's kept amount goes before it.
    double _fDrawnReward = 0;
};

}  // namespace qm
