/*
 * Ties a screen's stay in the scene to the event manager: entering adds the language listener, and
 * leaving drops it and announces the removal under a name made from the screen's index.
 */
#include "ui/Screen.h"

#include "data/Types.h"
#include "host/VisibleRect.h"
#include "ui/EventManager.h"

namespace qm {

std::string removalEventOf(int uiIndex) { return "delete_" + std::to_string(uiIndex); }

void Screen::onEnter() {
    EventManager::getInstance().addEventListener(kType::kEvent::kUpdateLanguage, _tFrameworkHost,
                                                 [this] { retranslate(*this); });
}

void Screen::onExit() {
    Node::onExit();
    EventManager::getInstance().removeEventListenersByHostObj(_tFrameworkHost);
    // For index 7 the event is "delete_7", on which the registry forgets the screen.
    EventManager::getInstance().dispatchEvent(removalEventOf(_nUIIndex), Table{{"uiIndex", _nUIIndex}});
}

void Layer::placeLayout() {
    if (layout()) layout()->setPosition(cst::VisibleRect::center());
}

}  // namespace qm
