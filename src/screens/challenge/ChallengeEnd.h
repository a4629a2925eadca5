#pragma once

#include <functional>

#include "base/Owner.h"

namespace qm {

/// The end of a challenge level, and the dialogs that put it off. Each challenge answer area has one, and uses it only
/// while its level is the current one.
class ChallengeEnd : public Owner {
public:
    /// Whether a challenge is being played and no dialog holds its end. The area asks this first, each frame.
    bool mayEnd() const;
    /// Holds the end for a dialog, until the answered callback runs.
    std::function<void()> hold();

    /// Call it after each word that raised the count of words. At a milestone it opens that dialog, and holds the end.
    void checkWordMilestone();

    /// Call it each frame once the level is cleared and at rest. It makes the wheel vanish; then, once, it runs
    /// `onFinish`, pays the reward, opens the result and moves the chain on.
    void advanceWin(const std::function<void()>& onFinish = {});
    /// Opens the result of a lost level. The chain stays as it is.
    void lose();

private:
    int _nAllowWinDialogRef = 0;
};

}  // namespace qm
