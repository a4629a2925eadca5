/*
 * Writes tables as text and reads such text back. Writing is a recursion between writeTable and
 * writeValue that appends to one string. Reading is a recursive descent: Reader holds the rest of
 * the text, each operation takes its part off the front, and a nil from any depth passes up until
 * the whole text is refused. The text behind a Reader must outlive it, since it holds only a view;
 * the values it returns own their data.
 */
#include "base/TableText.h"

#include <charconv>

#include "base/Log.h"

namespace qm {
namespace {

// Bounds the recursion of the reader, and with it the stack that a hostile or broken text can use.
// The outermost table is read at depth 0, so 32 nested tables are accepted and a 33rd makes the
// text malformed.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxLoggedBytes = 200;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameStart(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// The game's own texts hold neither character, but one that does must not be able to end its quotes.
void writeQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void writeValue(std::string& out, const Value& value);

void writeTable(std::string& out, const Table& table) {
    out += '{';
    for (const Value& item : table.items()) {
        writeValue(out, item);
        out += ',';
    }
    for (const auto& [key, value] : table) {
        const double position = key.number();
        // Skips what the run above has written. A text key counts as position 0 and so is kept,
        // and so is 1.5 in a table of length 2. The range is tested before the cast, which could
        // not hold every double.
        if (position >= 1 && position <= table.length() && position == static_cast<int>(position)) continue;
        out += '[';
        writeValue(out, key.isNumber() ? Value(position) : Value(key.text()));
        out += "]=";
        writeValue(out, value);
        out += ',';
    }
    // Each field ends in a comma, so a table with entries has one too many.
    if (!table.empty()) out.pop_back();
    out += '}';
}

void writeValue(std::string& out, const Value& value) {
    if (value.isTable()) {
        writeTable(out, value.asTable());
    } else if (value.isText() || value.isCallback()) {
        // A callback is written as the text "callback" and is read back as a text.
        writeQuoted(out, value.asText("callback"));
    } else {
        // Numbers go out with at most 14 significant digits, so further digits are lost in the
        // text.
        out += value.toText();
    }
}

/// Each reading operation answers nil when the text is malformed.
class Reader {
public:
    explicit Reader(std::string_view text) : _strRest(text) {}

    bool atEnd() {
        skipBlanks();
        return _strRest.empty();
    }

    Value readValue(int depth) {
        // This must come first: accept skips the blanks even when it finds no brace, and the peeks
        // below rely on that.
        if (accept('{')) return depth < kMaxDepth ? readFields(depth + 1) : Value();
        if (peek() == '"' || peek() == '\'') return readQuoted();
        if (!isNameStart(peek())) return readNumber();
        const std::string_view word = readName();
        return word == "true" || word == "false" ? Value(word == "true") : Value();
    }

private:
    char peek(std::size_t offset = 0) const { return offset < _strRest.size() ? _strRest[offset] : '\0'; }

    std::string_view take(std::size_t count) {
        const std::string_view taken = _strRest.substr(0, count);
        _strRest.remove_prefix(taken.size());
        return taken;
    }

    void skipBlanks() { take(_strRest.find_first_not_of(" \t\r\n")); }

    bool accept(char wanted) {
        skipBlanks();
        return peek() == wanted && !take(1).empty();
    }

    // Fields are separated by "," or ";", and one separator may stand before the closing brace.
    // Only fields without a key advance the position, so {5,["a"]=1,6} puts 6 under 2. A key given
    // twice keeps its later value.
    Value readFields(int depth) {
        Table table;
        int position = 0;
        while (!accept('}')) {
            const std::optional<Key> key = readKey(position);
            Value value = key ? readValue(depth) : Value();
            if (value.isNil()) return {};
            table.set(*key, std::move(value));
            if (!accept(',') && !accept(';') && peek() != '}') return {};
        }
        return table;
    }

    /// Reads a key and its "="; a field that has none takes the next position.
    std::optional<Key> readKey(int& position) {
        if (accept('[')) {
            // Starting at the greatest depth refuses a table as a key at once.
            const Value key = readValue(kMaxDepth);
            if (!(key.isNumber() || key.isText()) || !accept(']') || !accept('=')) return std::nullopt;
            return key.isNumber() ? Key(key.asNumber()) : Key(key.asText());
        }
        if (!isNameStart(peek())) return ++position;
        const std::string_view fieldStart = _strRest;
        const std::string_view name = readName();
        if (name != "true" && name != "false" && name != "nil" && accept('=')) return name;
        // The word was a value, as in {true,4}, so it is put back for readValue.
        _strRest = fieldStart;
        return ++position;
    }

    std::string_view readName() {
        std::size_t length = 0;
        while (isNameStart(peek(length)) || isDigit(peek(length))) ++length;
        return take(length);
    }

    Value readNumber() {
        const char first = peek(peek() == '-' ? 1 : 0);
        // Stops "-inf", which std::from_chars would read as a number.
        if (!isDigit(first) && first != '.') return {};
        double number = 0;
        const auto [end, error] = std::from_chars(_strRest.data(), _strRest.data() + _strRest.size(), number);
        take(static_cast<std::size_t>(end - _strRest.data()));
        return error == std::errc() ? Value(number) : Value();
    }

    Value readQuoted() {
        const char quote = take(1)[0];
        std::string text;
        while (!_strRest.empty()) {
            const char c = take(1)[0];
            if (c == quote) return text;
            const std::optional<char> meant = c == '\\' ? readEscape() : c;
            if (!meant) break;
            text += *meant;
        }
        return {};
    }

    std::optional<char> readEscape() {
        if (isDigit(peek())) {
            int byte = 0;
            // Takes three digits at most, so "\0651" is "A" followed by "1".
            for (int digits = 0; digits < 3 && isDigit(peek()); ++digits) byte = byte * 10 + (take(1)[0] - '0');
            return byte <= 255 ? std::optional(static_cast<char>(byte)) : std::nullopt;
        }
        // The characters here and their meanings below are matched by index, so both lists must
        // keep the same order.
        const std::size_t index = std::string_view("ntr\\\"'").find(peek());
        if (index == std::string_view::npos) return std::nullopt;
        take(1);
        return "\n\t\r\\\"'"[index];
    }

    std::string_view _strRest;
};

}  // namespace

std::string transformTableToStr(const Value& table) {
    std::string text;
    if (table.isTable()) writeTable(text, table.asTable());
    return text;
}

std::optional<Table> transformStrToTable(std::string_view text) {
    Reader reader(text);
    if (reader.atEnd()) return std::nullopt;
    // The second atEnd refuses text after the table, as in "{1} x".
    if (const Value value = reader.readValue(0); value.isTable() && reader.atEnd()) return value.asTable();
    cclog("debug string = {}", text.substr(0, kMaxLoggedBytes));
    return std::nullopt;
}

}  // namespace qm
