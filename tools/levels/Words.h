#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qm::levels {

/// Capitals in Latin-1, which holds every tile of the three languages: one byte is one letter.
using Word = std::string;
using WordSet = std::set<Word>;

inline constexpr int kShortestWord = 3;
inline constexpr int kLargestWheel = 8;

/// Empty when the text has anything but letters that a tile can show (a hyphen, a digit, ß). Œ becomes OE.
Word toWord(std::string_view utf8);
std::string toUtf8(std::string_view word);

/// Whether a dictionary entry has no capital at all, or none after its first letter.
bool isLowerCase(std::string_view utf8);
bool isCapitalised(std::string_view utf8);

/// The letters in alphabetical order, accented ones last: the same for all anagrams.
Word sortedLetters(Word word);

/// Shorter words first, then alphabetical.
void sortByLength(std::vector<Word>& words);

std::vector<std::string> splitAtBlanks(std::string_view line);

/// Prints the message and ends the program: half a set of tables is of no use.
[[noreturn]] void fail(const std::string& message);

std::vector<std::string> readLines(const std::string& path);

/// The blank-separated entries of each line of one of our own lists, without empty lines and # comments.
std::vector<std::vector<std::string>> readList(const std::string& path);
WordSet readWordSet(const std::string& path);

}  // namespace qm::levels
