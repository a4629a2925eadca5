/*
 * Builds the services with the given screens, then has the layout cache translate its keys through
 * `lang`.
 */
#include "ui/Ui.h"

#include "engine/layout/LayoutCache.h"
#include "ui/ScreenTable.h"

namespace qm {

Ui::Ui(ScreenTable screens) : registry(std::move(screens)) {
    LayoutCache::getInstance().setTranslator([](const std::string& key) { return lang(key); });
}

}  // namespace qm
