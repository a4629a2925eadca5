#pragma once

#include "base/Value.h"
#include "engine/scene/Geometry.h"

// A point travels in an argument table as {x, y}, by name.

namespace qm {

inline Table pointValue(Vec2 point) { return {{"x", point.x}, {"y", point.y}}; }

inline Vec2 asPoint(const Value& value, Vec2 fallback = {}) {
    return {value["x"].asFloat(fallback.x), value["y"].asFloat(fallback.y)};
}

}  // namespace qm
