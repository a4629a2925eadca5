/*
 * Answers from GamingManager's state which section, board, HUD and theme belong to the level being
 * played. Nothing is cached here, so a result holds only until the manager's pointers change.
 */
#include "screens/play/Play.h"

#include "data/themes/TableThemesInfo.h"
#include "flow/GamingManager.h"
#include "screens/play/board/DesktopLayer.h"
#include "screens/play/hud/DesktopUILayer.h"

namespace qm {

const SectionRow* currentSection() { return GamingManager::getInstance()._pSectionInfo.get(); }

// The cast is unchecked: _pDesktopLayer must hold a DesktopLayer or null, and null stays null.
DesktopLayer* currentBoard() { return static_cast<DesktopLayer*>(GamingManager::getInstance()._pDesktopLayer.get()); }

AnswerArea* currentAnswerArea() {
    const DesktopLayer* board = currentBoard();
    return board ? board->getAnswerNode() : nullptr;
}

DesktopUILayer* currentHud() {
    return static_cast<DesktopUILayer*>(GamingManager::getInstance()._pDesktopUILayer.get());
}

bool isOfCurrentLevel(const SceneNode& node) {
    const GamingManager& gaming = GamingManager::getInstance();
    // The walk starts at the node itself, so the layers count as their own members.
    for (const SceneNode* each = &node; each; each = each->getParent()) {
        if (each == gaming._pDesktopLayer.get() || each == gaming._pDesktopUILayer.get() || each == gaming.UAV.get())
            return true;
    }
    return false;
}

const ThemeInfo& effectiveTheme() { return TableThemesInfo::get(GamingManager::getInstance().getEffectiveThemeID()); }

}  // namespace qm
