#pragma once

#include <functional>

#include "base/Owner.h"

namespace qm {

/// Fetches one theme's pack and unpacks it into the download folder. That folder is searched last, so a pack can add
/// resources but never replace one. Destroying the download abandons it; either callback may do that.
class ThemePackDownload : public Owner {
public:
    /// Starts at once. `onFinished` runs once, in a later frame.
    ThemePackDownload(int themeID, std::function<void(int percent)> onProgress,
                      std::function<void(bool installed)> onFinished);
};

}  // namespace qm
