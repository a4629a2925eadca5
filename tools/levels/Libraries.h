#pragma once

#include "TableFiles.h"

namespace qm::levels {

/// What the tables of one language are made from and written to.
struct Workshop {
    const Lexicon& lexicon;
    std::string lists;  ///< The folder of the language's own word lists.
    std::uint32_t seed;
    TableFiles& files;
};

/// Each adds all the tables of its language.
void addEnglishTables(const Workshop& workshop);
void addFrenchTables(const Workshop& workshop);
void addGermanTables(const Workshop& workshop);

/// The older challenges, one chain of five levels for each day of a winter. They are English only.
void addDatedChallenges(const Workshop& workshop);

}  // namespace qm::levels
