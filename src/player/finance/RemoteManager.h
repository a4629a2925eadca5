#pragma once

#include <functional>

#include "base/Service.h"
#include "base/Signal.h"
#include "data/Defs.h"

namespace qm {

/// Credits the first reward of the run that the host has waiting.
class RemoteManager : public Service<RemoteManager> {
public:
    /// The kind, the amount and what credits it. The one listener flies the icons from the centre of the screen to
    /// (width - 350, height - 80) and calls that when they land.
    Signal<kType::kFinance, double, std::function<void()>> rewardArrived;

    /// Call it every frame.
    void update(float dt);

private:
    void offer(kType::kFinance kind, double amount);

    bool _pCheckBinding = true;
};

}  // namespace qm
