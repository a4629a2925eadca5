/*
 * Both sizes are asked of the window at each call.
 */
#include "host/VisibleRect.h"

#include "engine/scene/Director.h"

namespace qm::cst::VisibleRect {

float width() { return getWinSize().width; }
float height() { return getWinSize().height; }

}  // namespace qm::cst::VisibleRect
