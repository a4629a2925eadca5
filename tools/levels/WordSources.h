#pragma once

#include "FrenchForms.h"
#include "Words.h"

namespace qm::levels {

/// What the installed packages say about a language, before our own lists are applied.
struct WordSource {
    std::string code;          ///< "en": the folder of our own lists under words/.
    WordSet dictionary;        ///< Every real word; no names or abbreviations.
    std::vector<Word> common;  ///< Candidates for a grid, most frequent first.
    WordSet conjugated;        ///< Verb forms, which make duller grid words than their frequency suggests.
    WordSet offensive;
    std::vector<Word> endings;  ///< Endings that only make another form of the same word.
};

/// `folder` is the generator's own: it holds words/ and node_modules/.
WordSource readEnglish(const std::string& folder);
WordSource readFrench(const std::string& folder, const FrenchForms& forms);
WordSource readGerman(const std::string& folder, const FrenchForms& french);

}  // namespace qm::levels
