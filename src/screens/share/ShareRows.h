#pragma once

#include <string>

#include "base/Value.h"
#include "engine/scene/SceneNode.h"

namespace qm {

/// An invited friend's extra mission.
struct FriendMission {
    int progress = 0;
    int max = 30;
    bool isComplete = false;

    /// From the record's "invitee_task_extra", which may be missing.
    static FriendMission of(const Value& task);
};

/// A row of either list of the share screen. It hangs by its top centre, and fetches its own picture.
class ShareRow : public SceneNode {
public:
    static constexpr float kHeight = 150;

    /// `onClaimed` runs when the backend has confirmed the row's extra reward.
    static std::unique_ptr<ShareRow> ofInvitation(int number, const Value& record, std::function<void()> onClaimed);
    static std::unique_ptr<ShareRow> ofLeaderboard(int rank, const Value& player);

    ShareRow(const char* layoutFile, int number);

    /// Shows the picture in that file, if it is this row's.
    void offerAvatar(const std::string& fileName);

private:
    void fetchAvatar(const std::string& name, const Value& address);
    void showCollected(bool collected);

    std::string avatarFileName;
};

}  // namespace qm
