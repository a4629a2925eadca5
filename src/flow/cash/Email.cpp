/*
 * Finds addresses with a plain scan instead of a full grammar. An '@' with an address character
 * before it is tried as the start of a domain; the strict check runs this search first, then holds
 * both sides of the first '@' to the allowed characters.
 */
#include "flow/cash/Email.h"

#include <algorithm>

namespace qm {

namespace {

constexpr std::size_t kShortestEnding = 2;

bool isAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isAddressCharacter(char c) { return isAlphanumeric(c) || c == '.' || c == '%' || c == '+' || c == '-'; }

bool isEnding(std::string_view text) {
    return text.size() >= kShortestEnding && std::ranges::all_of(text, isAlphanumeric);
}

bool startsWithDomain(std::string_view text) {
    for (std::size_t i = 0; i < text.size() && isAddressCharacter(text[i]); ++i) {
        // In "b.c.com" the first dot fails, as "c." is no ending, and the second passes with "co".
        if (i > 0 && text[i] == '.' && isEnding(text.substr(i + 1, kShortestEnding))) return true;
    }
    return false;
}

}  // namespace

bool checkEmail(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '@' && isAddressCharacter(text[i - 1]) && startsWithDomain(text.substr(i + 1))) return true;
    }
    return false;
}

// An underscore may stand in the name, as it may in any text that checkEmail accepts.
bool isEmailAddress(std::string_view text) {
    if (!checkEmail(text)) return false;
    const std::string_view name = text.substr(0, text.find('@'));
    // checkEmail has proved that there is an '@', so the offset past it stays inside the text. A
    // second '@' falls to the domain and is refused there.
    const std::string_view domain = text.substr(name.size() + 1);
    return std::ranges::all_of(name, [](char c) { return isAddressCharacter(c) || c == '_'; }) &&
           std::ranges::all_of(domain, isAddressCharacter) && isEnding(domain.substr(domain.rfind('.') + 1));
}

}  // namespace qm
