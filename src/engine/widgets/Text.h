#pragma once

#include "engine/gfx/Label.h"

namespace qm {

/// The label of a layout: once it has a size, it wraps and shrinks to stay inside it. It takes no touches; a text that
/// is tapped is a Button without a frame.
class Text : public Label {
public:
    Text() { setShrinkToFit(true); }
    Text(std::string text, std::string font, float fontSize) : Label(std::move(text), std::move(font), fontSize) {
        setShrinkToFit(true);
    }
};

}  // namespace qm
