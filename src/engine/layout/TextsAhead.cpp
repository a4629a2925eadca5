/*
 * Walks a layout's description, without building its tree, and has the glyphs of its texts
 * rendered before a screen needs them. The walk runs in a callback given to the font atlas and
 * carries the scale from parent to child, since glyphs are rendered for the size at which they
 * will show. For a text a temporary node is made, so that font and style are read just as for the
 * real one.
 */
#include "engine/layout/TextsAhead.h"

#include <algorithm>
#include <cctype>

#include "engine/gfx/FontCache.h"
#include "engine/layout/LayoutCache.h"
#include "engine/layout/NodeTypes.h"
#include "engine/layout/Properties.h"
#include "engine/widgets/Text.h"

namespace qm {
namespace {

/// What code mostly fills a text with: counts, amounts and their signs.
constexpr std::string_view kDigits = "+.,/0123456789";

using Added = std::map<std::string, std::string, std::less<>>;

void renderTextAhead(Properties& properties, float scale) {
    const auto node = makeNodeOfType("text", properties);
    // The cast holds because the type "text" makes a Text.
    auto& text = static_cast<Text&>(*node);
    // A translation replaces the "text" that makeNodeOfType has set.
    if (properties.has("lang")) text.setString(LayoutCache::getInstance().translate(properties.text("lang")));
    text.setDimensions(properties.size("size"));
    text.renderGlyphsAhead(scale);

    const std::string& shown = text.getString();
    if (!shown.empty() && std::ranges::none_of(shown, [](char c) { return std::isdigit(c) != 0; })) return;
    // The digits get no box, since the one from the file was meant for the text just rendered.
    text.setDimensions({});
    text.setString(std::string(kDigits));
    text.renderGlyphsAhead(scale);
}

// Declared ahead because the two functions call each other: a file leads to its children, and a
// child may lead to an added file.
void renderChildrenAhead(Properties& properties, float scale, const Added& added);

// `error` satisfies Properties and is dropped at the end, so mistakes in the file are not reported
// from here.
void renderFileAhead(std::string_view file, float scale, const Added& added) {
    std::string error;
    Properties properties(LayoutCache::getInstance().read(file, error), std::string(file), error);
    renderChildrenAhead(properties, scale, added);
}

void renderChildrenAhead(Properties& properties, float scale, const Added& added) {
    for (const Value& description : properties.list("children")) {
        Properties child = properties.nested(description, description["name"].asText("node"));
        const Vec2 scales = child.read("scale", toScale, Vec2{1, 1});
        // Scales multiply down the tree, and the larger axis counts without its sign: a child of
        // [-1.5, 1] below a scale of 2 is rendered at 3.
        const float childScale = scale * std::max(std::abs(scales.x), std::abs(scales.y));
        if (child.text("type") == "text") renderTextAhead(child, childScale);
        // The same map is used inside the added file, so an entry must not lead back to a file
        // that contains a node of its name, or the walk would not end.
        if (const auto file = added.find(child.text("name")); file != added.end()) {
            renderFileAhead(file->second, childScale, added);
        }
        renderChildrenAhead(child, childScale, added);
    }
}

}  // namespace

// The callback owns copies of the file name and the map, because it runs after the caller's may be
// gone.
void renderTextsAhead(std::string_view file, const Added& added) {
    // Read and laid out on a frame that renders ahead: a first reading of a screen's file and texts takes milliseconds.
    FontCache::getInstance().getAtlas().renderAhead(
        [file = std::string(file), added] { renderFileAhead(file, 1, added); });
}

}  // namespace qm
