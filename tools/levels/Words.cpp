/*
 * Converts between UTF-8 text and words of one byte per letter, and reads the text files that hold
 * words. Text is decoded into code points before its letters are judged, because an accented
 * letter takes more than one byte in UTF-8. The file readers build on each other: readLines gives
 * raw lines, readList cuts them into entries, and readWordSet turns the entries into words. A file
 * that does not open ends the program.
 */
#include "Words.h"

#include <utf8.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace qm::levels {
namespace {

constexpr std::u32string_view kAccentedCapitals = U"ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜ";
// The distance is 32, and it is the same for the accented letters of Latin-1: é is 0xE9 and É is
// 0xC9.
constexpr char32_t kCaseDistance = U'a' - U'A';

bool isCapital(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ') || c == U'Œ'; }

// Invalid UTF-8 decodes to nothing. toWord then gives an empty word, isLowerCase says true and
// isCapitalised says false.
std::u32string decode(std::string_view text) {
    std::u32string decoded;
    if (utf8::is_valid(text.begin(), text.end())) utf8::utf8to32(text.begin(), text.end(), std::back_inserter(decoded));
    return decoded;
}

}  // namespace

Word toWord(std::string_view utf8) {
    Word word;
    for (const char32_t c : decode(utf8)) {
        // The subtraction is done for digits and signs too; the result is then no accepted
        // capital, so the whole word is rejected below. The digit 5, 0x35, becomes 0x15.
        const char32_t capital = isCapital(c) ? c : c - kCaseDistance;
        // Tested first because Œ lies outside Latin-1 and would not fit in one byte. The word
        // grows by a letter: cœur gives the five tiles of COEUR.
        if (c == U'œ' || c == U'Œ')
            word += "OE";
        else if ((capital >= U'A' && capital <= U'Z') || kAccentedCapitals.find(capital) != std::u32string_view::npos)
            word += static_cast<char>(capital);
        else
            return {};
    }
    return word;
}

std::string toUtf8(std::string_view word) {
    std::string text;
    // The letter must be unsigned: a Latin-1 byte equals its code point, but É in a signed char
    // would be negative.
    for (const unsigned char letter : word) utf8::append(letter, std::back_inserter(text));
    return text;
}

bool isLowerCase(std::string_view utf8) { return std::ranges::none_of(decode(utf8), isCapital); }

bool isCapitalised(std::string_view utf8) {
    const auto text = decode(utf8);
    // The test for empty text has to come first, since front and begin() + 1 need a character.
    return !text.empty() && isCapital(text.front()) && std::none_of(text.begin() + 1, text.end(), isCapital);
}

Word sortedLetters(Word word) {
    // Compares as unsigned so that accented letters come after Z on every platform: ÉTÉ gives TÉÉ.
    std::ranges::sort(word, [](unsigned char a, unsigned char b) { return a < b; });
    return word;
}

void sortByLength(std::vector<Word>& words) {
    std::ranges::sort(words,
                      [](const Word& a, const Word& b) { return a.size() != b.size() ? a.size() < b.size() : a < b; });
}

std::vector<std::string> splitAtBlanks(std::string_view line) {
    std::istringstream stream{std::string(line)};
    return {std::istream_iterator<std::string>(stream), {}};
}

void fail(const std::string& message) {
    std::cerr << "quillmere-levels: " << message << '\n';
    std::exit(EXIT_FAILURE);
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream file(path);
    if (!file) fail("cannot read " + path + " (./run levels installs the word sources)");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::vector<std::vector<std::string>> readList(const std::string& path) {
    std::vector<std::vector<std::string>> list;
    for (const auto& line : readLines(path)) {
        // Without a # find gives npos, and substr then takes the whole line.
        auto entries = splitAtBlanks(line.substr(0, line.find('#')));
        if (!entries.empty()) list.push_back(std::move(entries));
    }
    return list;
}

WordSet readWordSet(const std::string& path) {
    WordSet words;
    for (const auto& line : readList(path))
        for (const auto& entry : line) words.insert(toWord(entry));
    return words;
}

}  // namespace qm::levels
