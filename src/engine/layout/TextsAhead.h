#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qm {

/// Has the glyphs of a layout's texts rendered ahead, from a later frame's reading of the file, in the player's
/// language, as they will show at rest and as they pop in (Label::renderGlyphsAhead), so that the first frames of a
/// screen built from it find them on the page. A text that code fills in is taken to show what the layout gives it, and
/// digits if that has any or is empty. Nested layouts are not followed; `added` names those that code adds below a node
/// of the given name, which are.
void renderTextsAhead(std::string_view file, const std::map<std::string, std::string, std::less<>>& added = {});

}  // namespace qm
