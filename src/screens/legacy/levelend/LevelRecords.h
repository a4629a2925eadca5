#pragma once

#include <initializer_list>
#include <string_view>

#include "base/Value.h"

namespace qm {

/// Posts a log record whose extra is the id of the level being played, then these fields. Outside a level it does
/// nothing.
void postLevelRecord(std::string_view head, std::initializer_list<Value> fields);

/// Credits coins, and records where in the level they came from: a member of kType::kGetGoldType.
void payLevelCoins(int coins, const char* source);

}  // namespace qm
