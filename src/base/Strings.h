#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace qm {

/// Keeps empty pieces; the empty text gives one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string_view trim(std::string_view text);

/// The finite number that the whole text spells, blanks around it aside; nil otherwise. parseNumber(text).asInt(5).
/// A spelling is an optional "-", digits with an optional point and fraction, and an optional exponent: "1e2", " 50.00
/// " and "-3" are numbers; "+3", "0x10", "50abc", "1,5", "nan", "inf", "1e999" and the empty text are not.
Value parseNumber(std::string_view text);
/// The one reading of a number in outside data (a server's reply, the save): a number other than NaN, or a text that
/// spells one (parseNumber), is that number; anything else, a flag or a table too, is nil, as a missing one is.
Value numberOf(const Value& value);
/// The one reading of a time in outside data, in milliseconds since 1970, whichever unit it was written in: a number
/// (numberOf) below 100000000000 is in seconds, since in milliseconds it would fall before March 1973; any other is in
/// milliseconds. Nil where numberOf is.
Value epochMillisOf(const Value& value);
/// The same time in whole seconds.
Value epochSecondsOf(const Value& value);
/// The one reading of an id in outside data (a user's, a row's), which is a code rather than a figure: a number as its
/// whole digits, a text as it stands but for blanks around it, so that 10001 and "10001" are one id and "007" stays
/// "007"; anything else is "".
std::string idOf(const Value& value);

/// Fills "$1" with the first positional value and "<<name>>" with the named one.
std::string mstr(std::string_view pattern, const Table& values);

/// The byte length of the UTF-8 character that starts at a byte position, counted from 1.
int getCharByteNumInString(std::string_view text, int position);
/// The characters of a UTF-8 word; an accented letter is one.
std::vector<std::string> lettersOf(std::string_view word);
int getLettersNumFromStr(std::string_view word);
/// Counted from 1.
std::optional<std::string> getLetterFromStrByIndex(std::string_view word, int index);
/// Like getLettersNumFromStr, but also steps over the five- and six-byte forms.
int getUTFstrlen(std::string_view text);

}  // namespace qm
