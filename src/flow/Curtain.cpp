/*
 * Uses one named layer for both directions: closing hands it the callback, and opening first
 * removes the layer that closing left behind.
 */
#include "flow/Curtain.h"

#include "ui/UIManager.h"

namespace qm {

void closeCurtain(std::function<void()> onClosed) {
    UIManager::getInstance().showLayerByName("TranslateLayer", kZorder::kTranslateLayer,
                                             {{"way", "out"}, {"callBack", Callback(std::move(onClosed))}});
}

void openCurtain() {
    UIManager::getInstance().removeLayerByName("TranslateLayer");
    UIManager::getInstance().showLayerByName("TranslateLayer", kZorder::kTranslateLayer, {{"way", "in"}});
}

}  // namespace qm
