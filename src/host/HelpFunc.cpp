/*
 * Works out a bearing with atan2.
 */
#include "host/HelpFunc.h"

#include "engine/scene/Geometry.h"

namespace qm::cst {

float HelpFunc::gAngleAnalyseForRotation(float x, float y, float fromX, float fromY) {
    // x goes first, so zero points up and not right.
    return toDegrees(std::atan2(x - fromX, y - fromY));
}

}  // namespace qm::cst
