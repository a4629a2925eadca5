#pragma once

#include "player/save/SavedTypes.h"

namespace qm {

/// Requests the gaming session for the ordinary form of a normal level. It costs nothing; close the curtain first.
void enterNormalLevel(SectionRef level);

}  // namespace qm
