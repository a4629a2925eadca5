/*
 * Starts the layer hidden and empty, with a dark grey backing behind its layout.
 */
#include "flow/LoadingLayer.h"

#include "engine/gfx/ColorLayer.h"

namespace qm {

void LoadingLayer::initView(const Args&) {
    setVisible(false);
    setPercent(0);
    addChild(std::make_unique<ColorLayer>(Color{50, 50, 50}), -1);
}

}  // namespace qm
