#pragma once

#include <functional>
#include <string>

#include "host/desktop/SheetKind.h"

namespace qm {

class SceneNode;

/// Adds a sheet to the scene, above everything else and taking every touch. It stays until it is removed.
SceneNode* addSheetView(SheetKind kind, const std::string& detail, std::function<void(bool accepted)> onChoice);
/// How much of a video has played, from 0 to 1.
void setSheetProgress(SceneNode& sheet, float progress);

/// Adds the banner along the bottom edge of the scene.
SceneNode* addBannerView();

}  // namespace qm
