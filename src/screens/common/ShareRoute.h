#pragma once

#include "data/Types.h"

namespace qm {

/// A share button's release. In cash mode and on the desktop it enters the share session, with the argument
/// "shareReturnType" for the way back; otherwise it opens the host's share sheet.
void openShare(kType::kSession shareReturnType);

}  // namespace qm
