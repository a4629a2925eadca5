/*
 * Expands the French Hunspell dictionary into word sets by applying its suffix rules and sorting
 * the results by grammar tags. readFrenchForms loads the rules of the .aff file first, because
 * addEntry looks up an entry's flags in them while it goes through the .dic file. Bare stems and
 * suffixed forms alike end in addForm, which nests the sets: base lies within plain, and plain
 * within all.
 */
#include "FrenchForms.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <regex>

namespace qm::levels {
namespace {

const std::string kDictionary = "/usr/share/hunspell/fr";
constexpr std::size_t kFlagLength = 2;

struct Suffix {
    std::string strip;
    std::string add;
    std::regex condition;
    std::string line;  ///< Ends in the grammar tags of the form.
};

using SuffixRules = std::map<std::string, std::vector<Suffix>>;

bool mentions(std::string_view line, std::initializer_list<std::string_view> tags) {
    return std::ranges::any_of(tags, [&](auto tag) { return line.find(tag) != std::string_view::npos; });
}

// In a rule, "0" stands for no text at all, so it becomes an empty strip or add.
std::string withoutFlags(const std::string& entry) {
    const auto text = entry.substr(0, entry.find('/'));
    return text == "0" ? "" : text;
}

/// A rule reads "SFX flag strip add/flags condition tags". Conditions are matched on bytes, which is right for them
/// all: an accented letter only ever stands in the last class or as itself.
SuffixRules readSuffixRules() {
    SuffixRules rules;
    for (const auto& line : readLines(kDictionary + ".aff")) {
        const auto fields = splitAtBlanks(line);
        // The header of a suffix group, "SFX flag Y count", has four fields and is skipped here.
        if (fields.size() < 5 || fields[0] != "SFX") continue;
        rules[fields[1]].push_back(
            {withoutFlags(fields[2]), withoutFlags(fields[3]), std::regex(fields[4] + "$"), line});
    }
    return rules;
}

void addForm(FrenchForms& forms, const std::string& text, std::string_view entry, std::string_view rule) {
    const Word word = toWord(text);
    forms.all.insert(word);
    // The infinitive tag is looked for in the rule alone, so a verb's bare stem, which comes with
    // an empty rule, counts as conjugated.
    const bool isConjugated = mentions(entry, {"po:v"}) && !mentions(rule, {"po:infi"});
    const bool isSpokenTense =
        mentions(std::string(entry).append(rule), {"po:ipre", "po:iimp", "po:ifut", "po:ppas", "po:ppre"});
    if (mentions(entry, {"po:interj"}) || (isConjugated && !isSpokenTense)) return;
    forms.plain.insert(word);
    if (!isConjugated) forms.base.insert(word);
}

void addEntry(FrenchForms& forms, const std::string& line, const SuffixRules& rules) {
    const auto head = line.substr(0, line.find_first_of(" \t"));
    const auto stem = withoutFlags(head);
    // Names are collected before the filter below, which turns away stems that are not in lower
    // case.
    if (mentions(line, {"po:npr", "po:prn", "po:patr"})) forms.names.insert(toWord(stem));
    // "||" and the "U" prefixes mark symbols and units.
    if (!isLowerCase(stem) || mentions(head, {"||", "U.", "Um"}) ||
        mentions(line, {"po:err", "po:nbro", "po:pfx", "po:loc", "po:titr"}))
        return;
    // A "()" in the head keeps the stem itself out, while its suffixed forms are still added.
    if (!mentions(head, {"()"})) addForm(forms, stem, line, {});
    // Starts past the slash. Without flags the head is no longer than the stem, and the loop does
    // not run.
    for (auto at = stem.size() + 1; at < head.size(); at += kFlagLength) {
        const auto suffixes = rules.find(head.substr(at, kFlagLength));
        if (suffixes == rules.end()) continue;
        // Stripping "er" from "aimer" and adding "ons" gives "aimons". The strip is tested too,
        // since the condition alone does not ensure that the stem ends in it.
        for (const auto& suffix : suffixes->second)
            if (stem.ends_with(suffix.strip) && std::regex_search(stem, suffix.condition))
                addForm(forms, stem.substr(0, stem.size() - suffix.strip.size()) + suffix.add, line, suffix.line);
    }
}

}  // namespace

FrenchForms readFrenchForms() {
    const auto rules = readSuffixRules();
    FrenchForms forms;
    for (const auto& line : readLines(kDictionary + ".dic")) addEntry(forms, line, rules);
    return forms;
}

}  // namespace qm::levels
