#pragma once

#include "base/Owner.h"

namespace qm {

/// Decides what the back key closes or leaves.
class BackKey : public Owner {
public:
    BackKey();

private:
    void onKeyReleased();
    bool offerToLayers();
};

}  // namespace qm
