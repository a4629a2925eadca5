#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Value.h"

namespace qm {

/// Protocol-buffer messages by name, as described by the descriptor files it is given.
///
/// A message is a table of its fields, a repeated field a list, an enumeration its number. Only the fields that are
/// present appear. It uses no service and no log, so a thread may have one of its own.
class MessageCodec {
public:
    MessageCodec();
    ~MessageCodec();

    /// Takes the bytes of a descriptor set; false when they are none. Registering a file again does no harm.
    bool registerDescriptors(std::string_view bytes);

    /// Nothing for an unknown message, an unknown field or a value that does not fit its field.
    std::optional<std::string> encode(std::string_view messageName, const Value& fields) const;
    /// Nothing for an unknown message or bytes that are not such a message.
    std::optional<Value> decode(std::string_view messageName, std::string_view bytes) const;

private:
    struct Types;
    std::unique_ptr<Types> _pTypes;
};

/// The game thread's codec.
class Protobuf : public MessageCodec, public Service<Protobuf> {
public:
    /// Finds the descriptor file along the search path; a missing or damaged one is a fault.
    void registerFile(std::string_view fileName);
};

}  // namespace qm
