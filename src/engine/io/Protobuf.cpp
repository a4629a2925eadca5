/*
 * Converts between tables of values and protocol-buffer messages whose types are known only at run
 * time, through protobuf's reflection. Descriptors must be registered first, as encode() and
 * decode() look their message up in that pool. Encoding goes from writeFields() to a FieldWriter
 * for each item, decoding from readFields() to readItem(), and both come back to where they began
 * for a nested message. One value that does not fit makes the whole encode() fail.
 */
#include "engine/io/Protobuf.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/stubs/logging.h>

#include <limits>

#include "base/Log.h"
#include "engine/io/FileUtils.h"

namespace qm {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

// Whether the number can be cast to N. The upper bound is a power of two because a double holds it
// exactly: for int32 it is below 2^31, while the largest int64 would itself round up to 2^63 and
// let that through. NaN fails both comparisons. A fraction passes and loses its decimals in the
// cast, so 2.7 is written as 2.
template <class N>
bool fits(const Value& value) {
    if (!value.isNumber()) return false;
    if constexpr (std::is_integral_v<N>) {
        const double number = value.asNumber();
        return number >= static_cast<double>(std::numeric_limits<N>::min()) &&
               number < std::ldexp(1.0, std::numeric_limits<N>::digits);
    }
    return true;
}

// Declared ahead because a message field leads back to these from FieldWriter and readItem().
bool writeFields(pb::Message& message, const Value& fields);
Value readFields(const pb::Message& message);

/// Sets a single field, or adds an item to a repeated one.
class FieldWriter {
public:
    FieldWriter(pb::Message& message, const Field& field) : _tMessage(message), _tField(field) {}

    bool write(const Value& value) {
        using R = pb::Reflection;
        switch (_tField.cpp_type()) {
            case Field::CPPTYPE_INT32: return putNumber(&R::SetInt32, &R::AddInt32, value);
            case Field::CPPTYPE_INT64: return putNumber(&R::SetInt64, &R::AddInt64, value);
            case Field::CPPTYPE_UINT32: return putNumber(&R::SetUInt32, &R::AddUInt32, value);
            case Field::CPPTYPE_UINT64: return putNumber(&R::SetUInt64, &R::AddUInt64, value);
            case Field::CPPTYPE_DOUBLE: return putNumber(&R::SetDouble, &R::AddDouble, value);
            case Field::CPPTYPE_FLOAT: return putNumber(&R::SetFloat, &R::AddFloat, value);
            case Field::CPPTYPE_ENUM: return putNumber(&R::SetEnumValue, &R::AddEnumValue, value);
            case Field::CPPTYPE_BOOL: return value.isBool() && put(&R::SetBool, &R::AddBool, value.asBool());
            case Field::CPPTYPE_STRING: return value.isText() && put(&R::SetString, &R::AddString, value.asText());
            case Field::CPPTYPE_MESSAGE: return writeFields(newChild(), value);
        }
        return false;
    }

private:
    template <class T>
    using Setter = void (pb::Reflection::*)(pb::Message*, const Field*, T) const;

    template <class T>
    bool put(Setter<T> set, Setter<T> add, T value) {
        (_tMessage.GetReflection()->*(_tField.is_repeated() ? add : set))(&_tMessage, &_tField, std::move(value));
        return true;
    }

    template <class N>
    bool putNumber(Setter<N> set, Setter<N> add, const Value& value) {
        // The check must come before the cast, as converting a double that is out of range to an
        // integer is undefined.
        return fits<N>(value) && put(set, add, static_cast<N>(value.asNumber()));
    }

    // MutableMessage also marks the field as present, so an empty table still yields an empty
    // nested message. The child is attached before its fields are checked; a failure leaves it
    // half filled, and encode() then drops the whole message.
    pb::Message& newChild() {
        const auto& reflection = *_tMessage.GetReflection();
        return *(_tField.is_repeated() ? reflection.AddMessage(&_tMessage, &_tField)
                                       : reflection.MutableMessage(&_tMessage, &_tField));
    }

    pb::Message& _tMessage;
    const Field& _tField;
};

bool writeFields(pb::Message& message, const Value& fields) {
    if (!fields.isTable()) return false;
    for (const auto& [name, value] : fields.asTable()) {
        const Field* field = message.GetDescriptor()->FindFieldByName(name.text());
        if (!field || (field->is_repeated() && !value.isTable())) return false;
        // A single field is wrapped as a list of one, so that both kinds share the loop. An empty
        // list adds nothing, which leaves the field absent when the message is decoded again.
        for (const auto& item : field->is_repeated() ? value.asTable().items() : std::vector{value}) {
            if (!FieldWriter(message, *field).write(item)) return false;
        }
    }
    return true;
}

/// A single field, or the item `index` of a repeated one.
Value readItem(const pb::Message& message, const Field* field, int index) {
    using R = pb::Reflection;
    const R& reflection = *message.GetReflection();
    // Each case names two getters of different shape, as only the repeated one takes an index; for
    // a single field the index is ignored.
    const auto get = [&](auto single, auto repeated) -> Value {
        return field->is_repeated() ? (reflection.*repeated)(message, field, index)
                                    : (reflection.*single)(message, field);
    };
    switch (field->cpp_type()) {
        case Field::CPPTYPE_INT32: return get(&R::GetInt32, &R::GetRepeatedInt32);
        case Field::CPPTYPE_INT64: return get(&R::GetInt64, &R::GetRepeatedInt64);
        case Field::CPPTYPE_UINT32: return get(&R::GetUInt32, &R::GetRepeatedUInt32);
        case Field::CPPTYPE_UINT64: return get(&R::GetUInt64, &R::GetRepeatedUInt64);
        case Field::CPPTYPE_DOUBLE: return get(&R::GetDouble, &R::GetRepeatedDouble);
        case Field::CPPTYPE_FLOAT: return get(&R::GetFloat, &R::GetRepeatedFloat);
        case Field::CPPTYPE_ENUM: return get(&R::GetEnumValue, &R::GetRepeatedEnumValue);
        case Field::CPPTYPE_BOOL: return get(&R::GetBool, &R::GetRepeatedBool);
        case Field::CPPTYPE_STRING: return get(&R::GetString, &R::GetRepeatedString);
        case Field::CPPTYPE_MESSAGE:
            return readFields(field->is_repeated() ? reflection.GetRepeatedMessage(message, field, index)
                                                   : reflection.GetMessage(message, field));
    }
    return {};
}

Value readList(const pb::Message& message, const Field* field) {
    Table list = Table::list();
    for (int i = 0; i < message.GetReflection()->FieldSize(message, field); ++i) {
        list.append(readItem(message, field, i));
    }
    return list;
}

Value readFields(const pb::Message& message) {
    std::vector<const Field*> present;
    // Lists only fields that are set and repeated ones that have items. A proto3 number without
    // explicit presence that equals its default is therefore missing from the table.
    message.GetReflection()->ListFields(message, &present);
    Table fields;
    for (const Field* field : present) {
        fields.set(field->name(), field->is_repeated() ? readList(message, field) : readItem(message, field, 0));
    }
    return fields;
}

}  // namespace

struct MessageCodec::Types {
    pb::DescriptorPool pool;
    // Its prototypes rely on descriptors in the pool, so it is declared after the pool and
    // destroyed before it. Messages made from them must not outlive it either; encode() and
    // decode() keep theirs local.
    pb::DynamicMessageFactory factory;

    std::unique_ptr<pb::Message> make(std::string_view name) {
        const auto* type = pool.FindMessageTypeByName(std::string(name));
        return std::unique_ptr<pb::Message>(type ? factory.GetPrototype(type)->New() : nullptr);
    }
};

MessageCodec::MessageCodec() : _pTypes(std::make_unique<Types>()) {}

MessageCodec::~MessageCodec() = default;

bool MessageCodec::registerDescriptors(std::string_view bytes) {
    const pb::LogSilencer quiet;  // Callers word a failure themselves.
    pb::FileDescriptorSet set;
    // No bytes at all parse well as a set without files, hence the second test.
    if (!set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || set.file().empty()) return false;
    // A file must come after those it imports, since BuildFile looks them up in the pool. The
    // first refusal ends the walk, and files built before it stay registered.
    return std::all_of(set.file().begin(), set.file().end(),
                       [this](const auto& file) { return _pTypes->pool.BuildFile(file) != nullptr; });
}

std::optional<std::string> MessageCodec::encode(std::string_view messageName, const Value& fields) const {
    const pb::LogSilencer quiet;
    const auto message = _pTypes->make(messageName);
    // A proto2 message that lacks a required field is refused here, before it is serialized.
    if (!message || !writeFields(*message, fields) || !message->IsInitialized()) return std::nullopt;
    return message->SerializeAsString();
}

std::optional<Value> MessageCodec::decode(std::string_view messageName, std::string_view bytes) const {
    const pb::LogSilencer quiet;
    const auto message = _pTypes->make(messageName);
    // ParseFromArray itself fails when a required field is missing, so no check like the one in
    // encode() follows.
    if (!message || !message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
    return readFields(*message);
}

void Protobuf::registerFile(std::string_view fileName) {
    const auto bytes = FileUtils::getInstance().read(fileName);
    if (!bytes || !registerDescriptors(*bytes)) reportFault("descriptor file {} is missing or damaged", fileName);
}

}  // namespace qm
