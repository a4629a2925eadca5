#pragma once

#include <functional>
#include <variant>

#include "data/Types.h"
#include "engine/scene/Geometry.h"

// Icons that fly from one world point to another, above every screen and dialog.
//
// A reward is credited in the flight's callback, so that runs exactly once whatever happens: when the icons land, or at
// once if the scene restarts or the game quits first. The screen that started the flight may be gone by then: credit
// from captured values, and wrap whatever touches the screen in bind(). Whatever should follow only a real landing,
// such as starting a level, goes in `onLanded`.

namespace qm {

using RewardKind = std::variant<kType::kFinance, kType::kTools>;

/// The icon of a currency or a tool; money is a banknote in cash mode and a diamond otherwise. Null if it has none.
const char* iconFrameOf(RewardKind kind);

/// One icon.
void showResAct(RewardKind kind, Vec2 begin, Vec2 end, std::function<void()> callback = {},
                std::function<void()> onLanded = {});
/// Sixteen icons that burst around `begin` first; the callback follows the last.
void showManyResAct(RewardKind kind, Vec2 begin, Vec2 end, std::function<void()> callback = {},
                    std::function<void()> onLanded = {});

/// Whether a burst that began in a level is still flying; the level cannot be left meanwhile.
bool isShowingRewardAct();

}  // namespace qm
