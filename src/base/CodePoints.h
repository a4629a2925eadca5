#pragma once

namespace qm {

/// Despite its name: whether the code point is one that XML text may not hold. Emoji are not among them.
constexpr bool isEmojiCharacter(char32_t point) {
    const bool isPlain = point == 0 || point == '\t' || point == '\n' || point == '\r' ||
                         (point >= 0x20 && point <= 0xD7FF) || (point >= 0xE000 && point <= 0xFFFD) ||
                         (point >= 0x10000 && point <= 0x10FFFF);
    return !isPlain;
}

}  // namespace qm
