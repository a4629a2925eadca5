#pragma once

#include "engine/scene/Geometry.h"

/// The visible part of the screen, in design points from its bottom left corner.
namespace qm::cst::VisibleRect {

float width();
float height();

inline Vec2 center() { return {width() / 2, height() / 2}; }
inline Vec2 top() { return {width() / 2, height()}; }
inline Vec2 bottom() { return {width() / 2, 0}; }
inline Vec2 left() { return {0, height() / 2}; }
inline Vec2 right() { return {width(), height() / 2}; }
inline Vec2 leftTop() { return {0, height()}; }
inline Vec2 rightTop() { return {width(), height()}; }
inline Vec2 leftBottom() { return {0, 0}; }
inline Vec2 rightBottom() { return {width(), 0}; }

}  // namespace qm::cst::VisibleRect
