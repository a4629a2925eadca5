#include "screens/legacy/levelend/SpinRules.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr float kDegreesBetweenPegs = 60;
/// A peg meets the pointer this far before it is under it.
constexpr float kReach = 4;
constexpr float kMeetingFactor = 3.2f;

/// The pointer slips as the peg goes by: up to so many degrees past it, it is bent by this factor.
constexpr std::pair<float, float> kSlip[] = {{4, 2.7f}, {4.1f, 2.4f}, {5, 2.2f}, {6, 2.1f},
                                             {7, 2.0f}, {8, 1.95f},   {9, 1.9f}, {10, 1.85f}};

const DailySpinRow& rowHolding(std::array<int, 2> DailySpinRow::*region, int value) {
    return *std::ranges::find_if(TableDailySpin, [&](const DailySpinRow& row) {
        return value >= (row.*region)[0] && value <= (row.*region)[1];
    });
}

}  // namespace

int drawLandingAngle(RandomSource& random) {
    const auto& angles = rowHolding(&DailySpinRow::RateRegion, random.between(1, 100)).AnglesRegion;
    return random.between(angles[0], angles[1]);
}

const DailySpinRow& sectorAt(int rotation) {
    return rowHolding(&DailySpinRow::AnglesRegion, (rotation % 360 + 360) % 360 - 360);
}

std::optional<float> pointerDeflection(float ringRotation, SpinDirection direction) {
    const float sign = static_cast<float>(direction);
    const float angle = ringRotation - kDegreesBetweenPegs * std::floor(ringRotation / kDegreesBetweenPegs);
    // Turning left is the mirror image of turning right.
    const float pastPeg = direction == SpinDirection::kLeft ? kDegreesBetweenPegs - angle : angle;
    if (pastPeg >= kDegreesBetweenPegs - kReach)
        return sign * (kDegreesBetweenPegs - kReach - pastPeg) * kMeetingFactor;
    for (const auto& [limit, factor] : kSlip) {
        if (pastPeg <= limit) return sign * (-kReach - pastPeg) * factor;
    }
    return std::nullopt;
}

}  // namespace qm
