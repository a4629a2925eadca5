#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Value.h"

namespace qm {

/// A language as the save knows it. The three flags are always set together.
struct LanguageFlags {
    /// The device's number for it: English 0, French 2, German 4.
    int deviceLanguage;
    const char* ui;
    const char* lib;
    const char* saveSuffix;
};

inline constexpr std::array<LanguageFlags, 3> kLanguages{
    {{0, "EN", "EN", ""}, {2, "FR", "FR", "FR"}, {4, "GE", "GE", "GE"}}};

/// English for any other language.
const LanguageFlags& languageOfDevice(int deviceLanguage);
const LanguageFlags& languageOfFlag(std::string_view flag);

/// One value for each table-language flag.
template <class T>
struct PerLanguage {
    T EN, FR, GE;

    constexpr const T& operator[](std::string_view flag) const { return flag == "FR" ? FR : flag == "GE" ? GE : EN; }
};

/// The sign in front of the older shop's prices.
inline constexpr PerLanguage<const char*> FinanceFlag{"$ ", "€ ", "€ "};

/// The interface texts, and which language shows.
class Language : public Service<Language> {
public:
    /// Reads the text table from the resources.
    Language();
    explicit Language(Table texts) : _tTexts(std::move(texts)) {}

    const std::string& getUIFlag() const { return _strUIFlag; }
    void setUIFlag(std::string flag) { _strUIFlag = std::move(flag); }

    bool has(std::string_view key) const { return _tTexts.has(key); }
    /// Falls back to English. A key without a row is a fault, and `fallback` shows in its place; so is a row without
    /// the interface language, which shows in English.
    std::string text(std::string_view key, std::string_view fallback) const;

private:
    Table _tTexts;
    std::string _strUIFlag = "EN";
};

/// The text of a key in the interface language.
std::string lang(std::string_view key);

namespace TableLanguage {
/// The text "LANG_" followed by the number; many layouts keep that number as a widget's tag.
std::string getLanForId(int number);
/// 150 first names that stand for nobody.
std::span<const char* const> playerNameArr();
}  // namespace TableLanguage

}  // namespace qm
