#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/scene/Geometry.h"

namespace qm {

/// [x, y].
std::optional<Vec2> toPair(const Value& value);
/// A number for both axes, or [x, y].
std::optional<Vec2> toScale(const Value& value);
/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> toColor(const Value& value);
/// "topLeft" and its like, or [x, y], as fractions of a rectangle.
std::optional<Vec2> toSpot(const Value& value);

/// Reads one object of a layout file. A missing property gives the fallback; so does a malformed one, and the first
/// such mistake of the file is kept in `error`. It remembers what was asked for, so that misspelt properties are found.
class Properties {
public:
    Properties(Value object, std::string subject, std::string& error);
    /// For an object inside this one.
    Properties nested(Value object, const std::string& subject) const;

    bool has(std::string_view key) const { return !_tObject[key].isNil(); }
    /// `key` must outlive this object.
    const Value& value(std::string_view key);

    bool flag(std::string_view key, bool fallback = false);
    float number(std::string_view key, float fallback = 0);
    int integer(std::string_view key, int fallback = 0);
    std::string text(std::string_view key, std::string_view fallback = {});
    std::vector<Value> list(std::string_view key);
    const Table& object(std::string_view key);
    Vec2 pair(std::string_view key) { return read(key, toPair, Vec2{}); }
    Size size(std::string_view key);
    Color color(std::string_view key, Color fallback) { return read(key, toColor, fallback); }
    Vec2 spot(std::string_view key) { return read(key, toSpot, Vec2{0.5f, 0.5f}); }

    template <class T>
    T read(std::string_view key, std::optional<T> (*convert)(const Value&), T fallback) {
        const std::optional<T> converted = convert(value(key));
        if (!converted && has(key)) reject(key);
        return converted.value_or(fallback);
    }

    void fail(const std::string& reason);
    void reject(std::string_view key);
    void rejectUnread();

private:
    const Value& checked(std::string_view key, bool (Value::*isOfKind)() const);

    Value _tObject;
    std::string _strSubject;
    std::string* _pError;
    std::vector<std::string_view> _tRead;
};

}  // namespace qm
