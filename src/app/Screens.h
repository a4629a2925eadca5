#pragma once

#include "ui/ScreenTable.h"

namespace qm {

ScreenTable allScreens();

}  // namespace qm
