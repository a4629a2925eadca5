#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

// A log record is a head (kType::kProtoHead), a base of thirteen fields between commas, and the head's extra.

namespace qm {

/// The base of the start record, which names no Facebook account and no balances.
std::string getLogBase();
/// The base of every other record.
std::string getPlayLogBase();

/// The head, the play base, and the extra's fields joined by commas. An empty first or last field makes a leading or
/// closing comma: logRecord(Reg, {"", themeID}), logRecord(AddCoin, {levelID, source, amount, ""}).
std::string logRecord(std::string_view head, std::initializer_list<Value> extra = {});

/// Records go at once, and are not retried.
void postLogSingle(const std::string& record);
void postLogMulti(const std::vector<std::string>& records);

}  // namespace qm
