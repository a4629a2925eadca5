#pragma once

#include <string>

#include "engine/scene/Geometry.h"

namespace qm {

/// The fonts by the names that screens and layouts use; FontCache maps them to files.
inline constexpr const char* kTitleFont = "btansz.ttf";
inline constexpr const char* kTextFont = "smwz.ttf";
inline constexpr const char* kHeavyTextFont = "heavy.ttf";

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kCenter, kBottom };

/// What decides where the letters of a text go. Lengths are in points.
struct TextFormat {
    std::string font = kTextFont;
    float fontSize = 28;
    /// A side of 0 is as long as the text needs.
    Size box;
    HAlign horizontal = HAlign::kCenter;
    VAlign vertical = VAlign::kCenter;
    /// Added between lines.
    float lineSpacing = 0;
    /// Whether lines break at the box's width. A line feed always breaks.
    bool wrap = true;
    /// Whether text too large for the box is made smaller until it fits.
    bool shrinkToFit = false;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace qm
