#pragma once

#include "Words.h"

namespace qm::levels {

/// The French spelling dictionary with its suffix rules applied, sorted by its grammar tags.
struct FrenchForms {
    WordSet all;    ///< Every form of every common word.
    WordSet plain;  ///< Without interjections and the literary tenses.
    WordSet base;   ///< Nouns, adjectives, adverbs, infinitives: what a dictionary would list, and their plurals.
    WordSet names;
};

FrenchForms readFrenchForms();

}  // namespace qm::levels
