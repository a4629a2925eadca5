#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "host/desktop/SheetKind.h"

namespace qm {

/// The answers that the settings or the driver have fixed, by call name. Each is of the type that its call returns.
class HostAnswers {
public:
    /// What is wrong with the first entry that set() would refuse.
    static std::optional<std::string> findError(const Table& answers);

    /// Nil takes the answer back. An unknown name or a wrong type changes nothing and gives the reason.
    std::optional<std::string> set(const std::string& name, const Value& value);
    /// Nil when the answer is not fixed.
    const Value& operator[](std::string_view name) const;

    /// How a sheet ends that nobody sees.
    bool isAccepted(SheetKind kind) const;

private:
    std::map<std::string, Value, std::less<>> _tFixed;
    Value _tNil;
};

}  // namespace qm
