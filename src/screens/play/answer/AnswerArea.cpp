/*
 * Chooses the area for the loaded level: the factory's for a challenge when that service exists,
 * otherwise an AnswerNode, even in challenge mode.
 */
#include "screens/play/answer/AnswerArea.h"

#include "flow/GamingManager.h"
#include "screens/play/answer/AnswerNode.h"

namespace qm {

std::unique_ptr<AnswerArea> createAnswerArea() {
    const GamingManager& gaming = GamingManager::getInstance();
    if (!gaming._pSectionInfo) return nullptr;
    if (gaming._kMode == kType::kMode::kChallenge && ChallengeAreas::exists()) {
        return ChallengeAreas::getInstance().create(*gaming._pSectionInfo);
    }
    return Node::create<AnswerNode>();
}

}  // namespace qm
