/*
 * Draws one curved segment between two points, with a wide edge under a narrower core. The setters
 * only store values and raise _bChanged, and update() then redraws once, however many of them were
 * called. A flash draws at once instead, and ends in reset(), which forgets both ends and the
 * bend.
 */
#include "screens/play/board/BezierNode.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Action.h"
#include "host/HelpFunc.h"

namespace qm {
namespace {

constexpr int _nSegmentsNum = 10;
constexpr float kEdgeRadius = 11;
constexpr float kCoreRadius = 6.5f;
/// The share of the finger's distance by which the segment before bends, and the distance that counts at most.
constexpr float kBendShare = 0.2f;
constexpr float kFarthestPull = 160;
constexpr float kFlashSeconds = 0.3f;

/// Cuts off the start of a polyline up to where it is `clearance` away from `center`.
void trimFront(std::vector<Vec2>& points, Vec2 center, float clearance) {
    // Finds the first point outside the circle; everything before it is to go.
    const auto outside = std::ranges::find_if(points, [&](Vec2 point) { return point.distanceTo(center) > clearance; });
    // Also covers an empty list, which the second trim may get when the first has removed
    // everything.
    if (outside == points.begin()) return;
    if (outside == points.end()) return points.clear();
    Vec2& inside = outside[-1];
    const float near = inside.distanceTo(center);
    // Moves the last inner point out to about the rim. With distances 20 and 40 and a clearance of
    // 25, it goes a quarter of the way to the outer point.
    inside = lerp(inside, *outside, (clearance - near) / (outside->distanceTo(center) - near));
    points.erase(points.begin(), outside - 1);
}

}  // namespace

void BezierNode::setLineInfo(ThemeLineInfo colors) {
    _tColors = colors;
    _bChanged = true;
}

void BezierNode::setStartPos(Vec2 position, float clearance) {
    _pStartPos = {position, clearance};
    _bChanged = true;
}

void BezierNode::setDesPos(Vec2 position, float clearance) {
    _pDesPos = {position, clearance};
    _bChanged = true;
}

void BezierNode::straighten() {
    _pControlPos.reset();
    _bChanged = true;
}

void BezierNode::bendToward(Vec2 finger) {
    // Without an end there is no joint to bend around.
    if (!_pDesPos) return;
    const Vec2 joint = _pDesPos->position;
    const float bearing = toRadians(cst::HelpFunc::gAngleAnalyseForRotation(finger.x, finger.y, joint.x, joint.y));
    // A finger 100 away pulls the control point 20 from the joint; from 160 on it stays at 32.
    const float pull = std::min(finger.distanceTo(joint), kFarthestPull) * kBendShare;
    // The control point lies on the far side of the joint, which makes the two segments one smooth line.
    _pControlPos = joint - Vec2{std::sin(bearing), std::cos(bearing)} * pull;
    _bChanged = true;
}

void BezierNode::bezierColoredToReset(Color color) {
    // A change still pending would make the next update() paint over the flash in the usual
    // colour.
    _bChanged = false;
    drawBezier(color);
    runAction(act::after(kFlashSeconds, [this] { reset(); }));
}

void BezierNode::reset() {
    stopAllActions();
    _pStartPos.reset();
    _pDesPos.reset();
    _pControlPos.reset();
    clear();
}

void BezierNode::update() {
    if (std::exchange(_bChanged, false)) drawBezier(_tColors.color);
}

void BezierNode::drawBezier(Color color) {
    clear();
    if (!_pStartPos || !_pDesPos) return;
    const Vec2 start = _pStartPos->position;
    const Vec2 end = _pDesPos->position;
    // The midpoint as control point yields a straight line.
    const Vec2 control = _pControlPos.value_or(lerp(start, end, 0.5f));

    std::vector<Vec2> points;
    for (int step = 0; step <= _nSegmentsNum; ++step) {
        const float t = static_cast<float>(step) / _nSegmentsNum;
        points.push_back(lerp(lerp(start, control, t), lerp(control, end, t), t));
    }
    trimFront(points, start, _pStartPos->clearance);
    // trimFront() cuts only at the front, so the list is turned round to trim the other end. The
    // drawing does not need it turned back.
    std::ranges::reverse(points);
    trimFront(points, end, _pDesPos->clearance);
    if (points.empty()) return;

    // The edge goes first so that the core covers its middle; the second call gives the points
    // away.
    drawPolyline(points, kEdgeRadius, _tColors.edgeColor);
    drawPolyline(std::move(points), kCoreRadius, color);
}

}  // namespace qm
