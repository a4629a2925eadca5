#pragma once

// How the screens of a level find each other.
//
// Each is null outside a level and until the build has made it: first the board with its answer area, then the HUD.
// The screens of the level before stay on show while the next one is built. They are not current, and must leave
// GamingManager and the save alone: see isOfCurrentLevel.

namespace qm {

class AnswerArea;
class DesktopLayer;
class DesktopUILayer;
class SceneNode;
struct SectionRow;
struct ThemeInfo;

/// Held by GamingManager while the level is loaded; keep GamingManager::_pSectionInfo to keep it for longer.
const SectionRow* currentSection();
DesktopLayer* currentBoard();
AnswerArea* currentAnswerArea();
DesktopUILayer* currentHud();

/// Whether the node is, or lies inside, the current level's board, HUD or drone layer. False during their set-up.
bool isOfCurrentLevel(const SceneNode& node);

/// The look of the level: the player's theme, or else the level's own, or else the first.
const ThemeInfo& effectiveTheme();

}  // namespace qm
