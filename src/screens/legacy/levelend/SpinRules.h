#pragma once

#include <optional>

#include "base/Random.h"
#include "data/TableDailySpin.h"

namespace qm {

/// The values are the signs of the turn; to the right the rotation grows.
enum class SpinDirection { kLeft = -1, kNone = 0, kRight = 1 };

/// A rotation from -360 to -1, in a sector drawn by its chance.
int drawLandingAngle(RandomSource& random);
/// The sector under the pointer at any rotation of the wheel.
const DailySpinRow& sectorAt(int rotation);
/// The pointer's rotation while a peg pushes it aside; nothing while it hangs free.
std::optional<float> pointerDeflection(float ringRotation, SpinDirection direction);

}  // namespace qm
