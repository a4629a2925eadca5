#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace qm {

class Table;
class Value;

template <class T>
concept Numeric = (std::is_arithmetic_v<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

/// A callback that travels in an argument table. It takes one value or none; calling an empty one does nothing.
class Callback {
public:
    Callback() = default;

    template <class F>
    requires(!std::same_as<F, Callback> && (std::invocable<F&> || std::invocable<F&, const Value&>))
        Callback(F function) {
        if constexpr (std::same_as<F, std::function<void()>>) {
            if (!function) return;
        }
        if constexpr (std::invocable<F&>) {
            _func = [function = std::move(function)](const Value&) mutable { function(); };
        } else {
            _func = std::move(function);
        }
    }

    void operator()() const;
    void operator()(const Value& argument) const;
    explicit operator bool() const { return static_cast<bool>(_func); }

private:
    std::function<void(const Value&)> _func;
};

/// A table's key: a number or a text. Numbers sort before texts.
class Key {
public:
    template <Numeric N>
    Key(N number) : _tData(static_cast<double>(number)) {}
    Key(const char* text) : _tData(std::string(text)) {}
    Key(std::string_view text) : _tData(std::string(text)) {}
    Key(std::string text) : _tData(std::move(text)) {}

    bool isNumber() const { return _tData.index() == 0; }
    double number() const { return isNumber() ? std::get<double>(_tData) : 0; }
    /// The text, or the number written out.
    std::string text() const;

    bool operator==(const Key&) const = default;
    bool operator<(const Key& other) const { return _tData < other._tData; }

private:
    std::variant<double, std::string> _tData;
};

/// Dynamic data: what table text, JSON, messages and argument tables hold.
///
/// Reading never fails: a value of another kind, or a missing one, gives the fallback. Copies are cheap, because a
/// table inside a value is immutable and shared.
class Value {
public:
    Value() = default;
    template <std::same_as<bool> B>
    Value(B flag) : _tData(flag) {}
    template <Numeric N>
    Value(N number) : _tData(static_cast<double>(number)) {}
    Value(const char* text) : _tData(std::string(text)) {}
    Value(std::string_view text) : _tData(std::string(text)) {}
    Value(std::string text) : _tData(std::move(text)) {}
    Value(Table table);
    Value(Callback callback) : _tData(std::move(callback)) {}

    bool isNil() const { return _tData.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(_tData); }
    bool isNumber() const { return std::holds_alternative<double>(_tData); }
    bool isText() const { return std::holds_alternative<std::string>(_tData); }
    bool isTable() const { return std::holds_alternative<TablePtr>(_tData); }
    bool isCallback() const { return std::holds_alternative<Callback>(_tData); }

    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    /// Cut toward zero; a number that does not fit gives the fallback.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    std::string asText(std::string_view fallback = {}) const;
    /// An empty table for anything else.
    const Table& asTable() const;
    Callback asCallback() const;

    template <class E>
    requires std::is_enum_v<E> E asEnum(E fallback)
    const { return static_cast<E>(asInt(static_cast<int>(fallback))); }

    /// A text as it is, a number as numberText writes it, a flag as true or false; otherwise empty.
    std::string toText() const;

    /// The table's entry; nil when this is no table or lacks it, so look-ups can be chained.
    const Value& operator[](const Key& key) const;
    bool operator==(const Value& other) const;

private:
    using TablePtr = std::shared_ptr<const Table>;
    std::variant<std::monostate, bool, double, std::string, TablePtr, Callback> _tData;
};

/// Key-value pairs, ordered by key. A list is a table with the keys 1, 2, 3 and so on. It holds no nil.
class Table {
public:
    Table() = default;
    Table(std::initializer_list<std::pair<const Key, Value>> entries);

    static Table list(std::initializer_list<Value> items = {});

    template <class Range>
    static Table listOf(const Range& items) {
        Table table = list();
        for (const auto& item : items) table.append(Value(item));
        return table;
    }

    const Value& operator[](const Key& key) const;
    bool has(const Key& key) const { return _tEntries.contains(key); }
    /// Setting nil erases.
    Table& set(Key key, Value value);
    Table& append(Value value);

    /// The values under 1, 2, 3 ... up to the first gap, and their count.
    std::vector<Value> items() const;
    int length() const { return _nLength; }
    /// Whether the keys are exactly 1 to n. An empty table is a list when list() made it.
    bool isList() const;

    bool empty() const { return _tEntries.empty(); }
    std::size_t size() const { return _tEntries.size(); }
    auto begin() const { return _tEntries.begin(); }
    auto end() const { return _tEntries.end(); }

    bool operator==(const Table& other) const { return _tEntries == other._tEntries; }

private:
    std::map<Key, Value> _tEntries;
    int _nLength = 0;
    bool _bMadeAsList = false;
};

/// What an opener hands to a screen: Args{{"content", text}, {"okCallBack", Callback(bind([this] { ... }))}}.
using Args = Table;

/// Whole numbers of fewer than 15 digits as plain digits, others with 14 significant digits.
std::string numberText(double number);

}  // namespace qm
