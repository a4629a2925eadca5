#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "host/HelpFunc.h"

namespace qm {

/// Authenticated encryption under a key that is made once for each install.
///
/// The nonce is a keyed hash of the text, so equal texts give equal results: that is what lets an encoded key find
/// its entry again.
class SaveCipher {
public:
    /// Reads the key file, or makes it. A damaged one is renamed, never overwritten.
    explicit SaveCipher(const std::string& keyPath);

    cst::SaveKeyState getKeyState() const { return _kKeyState; }
    std::string encode(std::string_view plain) const;
    std::optional<std::string> decode(std::string_view encoded) const;

private:
    using KeyBytes = std::array<unsigned char, 32>;

    KeyBytes _tSealKey{};
    KeyBytes _tNonceKey{};
    cst::SaveKeyState _kKeyState;
};

}  // namespace qm
