#pragma once

#include <string_view>

namespace qm {

/// Whether an e-mail address stands anywhere in the text: name@domain.ending, the ending of two or more letters or
/// digits.
bool checkEmail(std::string_view text);

/// Whether the text is one address and nothing else. Ask this before money is sent to it.
bool isEmailAddress(std::string_view text);

}  // namespace qm
