/*
 * Property lists are parsed by pugixml and turned into a Value by toValue(), which calls itself
 * for the contents of each dict and array; numbersIn() stands apart and picks the numbers out of a
 * text.
 */
#include "engine/io/Plist.h"

#include <pugixml.hpp>

#include <charconv>

#include "base/Log.h"
#include "engine/io/FileUtils.h"

namespace qm {
namespace {

constexpr int kMaxDepth = 16;

Value toValue(pugi::xml_node node, int depth) {
    const std::string_view kind = node.name();
    if (kind == "string") return node.child_value();
    if (kind == "integer" || kind == "real") return node.text().as_double();
    if (kind == "true" || kind == "false") return kind == "true";
    // Only containers are cut off, since texts, numbers and booleans have returned above. The root
    // is at depth 0, so a dict at depth 17 becomes an empty value, which bounds the recursion.
    if (depth > kMaxDepth) return {};

    Table table;
    if (kind == "dict") {
        for (const pugi::xml_node key : node.children("key")) {
            table.set(key.child_value(), toValue(key.next_sibling(), depth + 1));
        }
    } else if (kind == "array") {
        for (const pugi::xml_node item : node.children()) table.append(toValue(item, depth + 1));
    } else {
        return {};
    }
    return table;
}

}  // namespace

std::optional<Value> readPlist(const std::string& file) {
    const auto text = FileUtils::getInstance().read(file);
    if (!text) {
        reportFault("\"{}\" is missing", file);
        return std::nullopt;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!parsed || !root) {
        reportFault("\"{}\" is no property list: {}", file, parsed ? "it has no root dict" : parsed.description());
        return std::nullopt;
    }
    return toValue(root, 0);
}

std::vector<float> numbersIn(std::string_view text) {
    std::vector<float> numbers;
    for (const char *next = text.data(), *end = next + text.size(); next < end;) {
        float number = 0;
        const auto [rest, error] = std::from_chars(next, end, number);
        // from_chars also reads "inf" and "nan", which are dropped here.
        if (error == std::errc{} && std::isfinite(number)) numbers.push_back(number);
        // In "{1,2}" the parse fails at "{" and rest stays there, so one character is skipped;
        // after the 1, rest is at the comma. Without that least step the loop would not end.
        next = std::max(rest, next + 1);
    }
    return numbers;
}

}  // namespace qm
