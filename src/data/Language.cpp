#include "data/Language.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/io/FileUtils.h"

namespace qm {

const LanguageFlags& languageOfDevice(int deviceLanguage) {
    const auto found = std::ranges::find(kLanguages, deviceLanguage, &LanguageFlags::deviceLanguage);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

const LanguageFlags& languageOfFlag(std::string_view flag) {
    const auto found = std::ranges::find(kLanguages, flag, &LanguageFlags::ui);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

Language::Language() {
    constexpr char kFile[] = "tables/TableLanguage.json";
    const auto texts = parseJson(FileUtils::getInstance().read(kFile).value_or(""));
    if (!texts) reportFault("the text table {} is missing or broken", kFile);
    _tTexts = texts.value_or(Value()).asTable();
}

std::string Language::text(std::string_view key, std::string_view fallback) const {
    const Value& row = _tTexts[key];
    if (row.isNil()) {
        reportFault("there is no text \"{}\"", key);
    } else if (!row[_strUIFlag].isText()) {
        reportFault("the text \"{}\" has no {} row", key, _strUIFlag);
    }
    return row[_strUIFlag].asText(row["EN"].asText(fallback));
}

std::string lang(std::string_view key) { return Language::getInstance().text(key, key); }

std::string TableLanguage::getLanForId(int number) {
    const std::string digits = std::to_string(number);
    return Language::getInstance().text("LANG_" + digits, digits);
}

}  // namespace qm
