#include "engine/layout/LayoutCache.h"

#include "base/Json.h"
#include "engine/io/FileUtils.h"

namespace qm {

Value LayoutCache::read(std::string_view file, std::string& error) {
    if (const auto known = _tFiles.find(file); known != _tFiles.end()) return known->second;

    std::string reason = "the file is missing";
    const std::optional<std::string> text = FileUtils::getInstance().read(file);
    const std::optional<Value> description = text ? parseJson(*text, &reason) : std::nullopt;
    if (description && description->isTable()) return _tFiles.emplace(file, *description).first->second;
    error = std::string(file) + ": " + (description ? "an object is expected" : reason);
    return {};
}

}  // namespace qm
