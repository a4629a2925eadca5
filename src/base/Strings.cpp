/*
 * Reads numbers, times and ids from outside data, fills text patterns from a table, and cuts UTF-8
 * text into letters. The readers build on one another: epochSecondsOf asks epochMillisOf, which
 * asks numberOf, which hands a text to parseNumber, so a nil from below passes up unchanged.
 * Letters are cut by lettersOf according to their lead bytes, while getUTFstrlen counts on its
 * own. No state is kept between calls.
 */
#include "base/Strings.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace qm {
namespace {

constexpr auto npos = std::string_view::npos;

// A "$" without a digit after it is copied as it stands. The whole run of digits is the position,
// so "$12" asks for 12 and not for 1. A position without a value leaves its digits: "$5" becomes
// "5".
std::string fillPositions(std::string_view pattern, const Table& values) {
    std::string out;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t end = std::min(pattern.find_first_not_of("0123456789", at + 1), pattern.size());
        if (pattern[at] != '$' || end == at + 1) {
            out += pattern[at++];
            continue;
        }
        const std::string_view digits = pattern.substr(at + 1, end - at - 1);
        const Value& value = values[parseNumber(digits).asNumber()];
        out += value.isNil() ? std::string(digits) : value.toText();
        at = end;
    }
    return out;
}

// A name ends at the first "<", ">" or "^", and is a placeholder if ">>" stands there. Otherwise,
// or when the name has no value, one character is copied and the scan resumes at the next:
// "<<<name>>" gives "<" and then the value.
std::string fillNames(std::string_view pattern, const Table& values) {
    std::string out;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t end = pattern.substr(at).starts_with("<<") ? pattern.find_first_of("<>^", at + 2) : npos;
        const bool isPlaceholder = end != npos && pattern.substr(end).starts_with(">>");
        if (const Value value = isPlaceholder ? values[pattern.substr(at + 2, end - at - 2)] : Value(); value.isNil()) {
            out += pattern[at++];
        } else {
            out += value.toText();
            at = end + 2;
        }
    }
    return out;
}

int leadingOnes(char lead) { return std::countl_one(static_cast<unsigned char>(lead)); }

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t cut; !separator.empty() && (cut = text.find(separator)) != npos;) {
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

Value parseNumber(std::string_view text) {
    text = trim(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Each test rejects something different: the error code "1e999", the end position "50abc",
    // where reading stops at "a", and std::isfinite "inf", which std::from_chars accepts.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number) ? Value(number) : Value();
}

Value numberOf(const Value& value) {
    if (value.isText()) return parseNumber(value.asText());
    return value.isNumber() && !std::isnan(value.asNumber()) ? value : Value();
}

Value epochMillisOf(const Value& value) {
    constexpr double kFirstMillis = 100'000'000'000;
    const Value number = numberOf(value);
    if (number.isNil()) return number;
    return number.asNumber() < kFirstMillis ? number.asNumber() * 1000 : number.asNumber();
}

Value epochSecondsOf(const Value& value) {
    const Value millis = epochMillisOf(value);
    // Floor rounds down before 1970 as well: an input of -1.5 becomes -1500 milliseconds and then
    // second -2.
    return millis.isNil() ? millis : Value(std::floor(millis.asNumber() / 1000));
}

std::string idOf(const Value& value) {
    // Beyond what a whole number of 64 bits holds, the digits of the number as it was read, rather than none.
    constexpr double kBeyondWhole = 9223372036854775808.0;
    if (value.isNumber() && std::abs(value.asNumber()) >= kBeyondWhole) return fmt::format("{:.0f}", value.asNumber());
    if (value.isNumber()) return std::to_string(value.asInt64());
    // A text keeps every digit, even beyond what a double holds, and "007" or "1e4" the code the backend knows it by.
    return std::string(trim(value.asText()));
}

std::string mstr(std::string_view pattern, const Table& values) {
    // The order matters: a "<<name>>" inside a positional value is filled in turn, while a "$1"
    // inside a named value stays as it is.
    return fillNames(fillPositions(pattern, values), values);
}

int getCharByteNumInString(std::string_view text, int position) {
    if (position < 1 || position > std::ssize(text)) return 1;
    const int ones = leadingOnes(text[position - 1]);
    return ones >= 2 && ones <= 4 ? ones : 1;
}

std::vector<std::string> lettersOf(std::string_view word) {
    std::vector<std::string> letters;
    while (!word.empty()) {
        letters.emplace_back(word.substr(0, getCharByteNumInString(word, 1)));
        // Steps by the piece that was cut, because a character broken off at the end of the word
        // is shorter than its lead byte announces.
        word.remove_prefix(letters.back().size());
    }
    return letters;
}

int getLettersNumFromStr(std::string_view word) { return static_cast<int>(lettersOf(word).size()); }

std::optional<std::string> getLetterFromStrByIndex(std::string_view word, int index) {
    const auto letters = lettersOf(word);
    if (index < 1 || index > std::ssize(letters)) return std::nullopt;
    return letters[index - 1];
}

int getUTFstrlen(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) at += std::clamp(leadingOnes(text[at]), 1, 6);
    return count;
}

}  // namespace qm
