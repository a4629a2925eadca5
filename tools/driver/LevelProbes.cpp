#include "base/Json.h"
#include "driver/Probes.h"

namespace qm {

Value describeLevel() { return jsonNull(); }

std::optional<std::vector<Vec2>> strokeFor(std::string_view word) { return std::nullopt; }

}  // namespace qm
