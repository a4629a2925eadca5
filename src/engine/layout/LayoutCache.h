#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Value.h"

namespace qm {

/// Keeps the layout files that have been read, and the way from a "lang" key to its text.
class LayoutCache : public Service<LayoutCache> {
public:
    using Translator = std::function<std::string(const std::string& key)>;

    /// The file's description; nil, with the reason in `error`, when it is missing or no JSON object.
    Value read(std::string_view file, std::string& error);

    void setTranslator(Translator translator) { _funcTranslator = std::move(translator); }
    /// The key itself while there is no translator.
    std::string translate(const std::string& key) const { return _funcTranslator ? _funcTranslator(key) : key; }

private:
    std::map<std::string, Value, std::less<>> _tFiles;
    Translator _funcTranslator;
};

}  // namespace qm
