#include "flow/LevelStart.h"

#include "flow/GamingManager.h"
#include "flow/SceneManager.h"

namespace qm {

void enterNormalLevel(SectionRef level) {
    runFlags().buttonSpecialEnter = false;
    SceneManager::getInstance().gotoSession(kType::kSession::kGaming,
                                            LevelIDs{kType::kMode::kNormal, level.chapterID, level.sectionID}.toArgs());
}

}  // namespace qm
