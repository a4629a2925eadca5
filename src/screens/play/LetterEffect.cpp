/*
 * Picks the sparkle layout for the kind of challenge and plays it as a child of the given node.
 * The effective theme's clip is used both to load the layout and to run its timeline.
 */
#include "screens/play/LetterEffect.h"

#include "data/themes/TableThemesInfo.h"
#include "flow/GamingManager.h"
#include "screens/play/Play.h"
#include "ui/Effects.h"

namespace qm {
namespace {

// Without a matching event the effect would stay a child of its parent.
void onEffectFrameEvent(SceneNode& effect, const std::string& event) {
    if (eventHas(event, "finish")) effect.removeFromParent();
}

}  // namespace

const char* letterEffectFile() {
    const kType::kSmallChallenge challenge = GamingManager::getInstance()._kSmallChallenge;
    using enum kType::kSmallChallenge;
    if (challenge == kStarChallenge) return "AnswerChallengeLetterEffect.csb";
    if (challenge == kLetterLimitedChallenge) return "AnswerChallengeLetterLimitedLetterEffect.csb";
    return "AnswerLetterEffect.csb";
}

void playLetterEffect(SceneNode& parent, Vec2 position, const char* layoutFile) {
    const std::string clip = effectiveTheme().effectClip();
    LayoutNode* effect = parent.addChild(loadLayout(layoutFile, clip));
    effect->setPosition(position);
    // The callback is set before play() starts, so an event on the first frames is not missed.
    effect->getTimeline().setFrameEventCallFunc(
        [effect](const std::string& event) { onEffectFrameEvent(*effect, event); });
    effect->getTimeline().play(clip);
}

}  // namespace qm
